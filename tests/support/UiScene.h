#pragma once
#include "engine/core/Screen.h"
// Small UI scenes for the UI tests: a world, canvases, rectangles and a recording
// pointer receiver.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiSystem.h"

namespace hf::test {

// Records every pointer event it receives as "<name> down|drag|up".
class PointerRecorder : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    PointerRecorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerDown(const PointerEventData&) override { _log.push_back(_name + " down"); }
    void OnDrag(const PointerEventData&) override { _log.push_back(_name + " drag"); }
    void OnPointerUp(const PointerEventData&) override { _log.push_back(_name + " up"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// Looks along +z from z = `z`, one world unit per `pixelsPerUnit` screen pixels, its
// view's bottom-left at the world origin.
class OrthoCamera : public Component, public UiCamera {
public:
    float z = -10;
    float pixelsPerUnit = 100;
    Vec2 WorldToScreenPoint(const Vec3& world) const override { return Vec2(world) * pixelsPerUnit; }
    Vec3 ScreenToWorldPoint(const Vec2& screen, float distance) const override {
        return Vec3(screen / pixelsPerUnit, z + distance);
    }
};

struct UiScene {
    World world;
    UiSystem& ui = world.GetSystem<UiSystem>();

    explicit UiScene(Vec2 screen = {1125, 2436}) {
        world.GetSystem<Screen>().SetSize(screen.x, screen.y);
    }

    Canvas& AddCanvas(const std::string& name, int sortOrder = 0, Object* parent = nullptr) {
        Object& object = world.CreateObject(name, parent);
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.sortOrder = sortOrder;
        return canvas;
    }

    RectTransform& AddRect(const std::string& name, Object& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                           Vec2 anchoredPosition, Vec2 sizeDelta) {
        Object& object = world.CreateObject(name, &parent);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.pivot = pivot;
        rect.anchoredPosition = anchoredPosition;
        rect.sizeDelta = sizeDelta;
        return rect;
    }

    // A stretched full-parent image.
    Image& AddFullImage(const std::string& name, Object& parent) {
        RectTransform& rect = AddRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        return rect.GetObject().AddComponent<Image>();
    }

    // An image of `size` reference pixels centred at `centre` (from the canvas's bottom-left).
    Image& AddImageAt(const std::string& name, Object& parent, Vec2 centre, Vec2 size) {
        RectTransform& rect = AddRect(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
        return rect.GetObject().AddComponent<Image>();
    }

    void Press(PointerPhase phase, Vec2 position, int pointerId = 0) {
        ui.PostPointer(phase, position, pointerId);
        world.Frame(1.0f / 60);
    }
};

} // namespace hf::test
