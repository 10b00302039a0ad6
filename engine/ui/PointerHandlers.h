#pragma once
// Receivers of pointer events. A component implementing one of these gets the
// event when its object, or one below it, is hit; the nearest enabled receiver up
// the tree is chosen. The receiver of a press gets that press's drags and release.
#include "engine/ui/PointerEventData.h"

namespace hf {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

} // namespace hf
