#pragma once
// The touch surface under the screens: every press starts play (again, during play
// too) and is handed, with its drags and release, to the joystick.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace hf::game {

class UICloser : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
};

} // namespace hf::game
