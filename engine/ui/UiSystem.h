#pragma once
// The UI's world system: canvases, layout, pointer routing and the draw list.
//
// The platform (mouse, touch) or a PointerInputSource posts pointer events in
// pixels of the actual screen (x right, y up from the bottom-left); they are routed
// in ProcessInput, frame step 1, after the layout is refreshed:
// - a down goes to the topmost raycast target of the topmost enabled canvas (higher
//   sort order, then later in the hierarchy), and from the hit object up the tree to
//   the nearest enabled receiver of each kind (down, drag, up). A hit with no
//   receiver still swallows the press, so a full-screen background blocks what is
//   under it;
// - that press's drags and release go to the receivers found at the down, wherever
//   the pointer is;
// - one pointer at a time: events of another pointer while a press is held are dropped.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiDrawList.h"

namespace hf {

class Canvas;
class Graphic;
class PointerInputSource;
class World;

class UiSystem : public WorldSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    // The world's screen (engine/core/Screen), in pixels.
    Vec2 ScreenSize() const;

    void PostPointer(PointerPhase phase, const Vec2& screenPosition, int pointerId = 0);
    void AddSource(std::unique_ptr<PointerInputSource> source);
    bool IsPressed() const { return _press.active; }

    // Places every rectangle under the canvases and records what they draw.
    void RefreshLayout();
    // The object of the topmost raycast target under the point, as of the last layout.
    Object* Raycast(const Vec2& screenPosition) const;
    // The centre, in screen pixels, of the shown UI element at an object path (names
    // from a scene root, the root's own name optional); nothing, with the reason, when
    // there is no such element, it is hidden, or something else takes the pointer there.
    std::optional<Vec2> TapPoint(std::string_view path, std::string& why);
    // Refreshes the layout and describes what to draw.
    void BuildDrawList(UiDrawList& out);

    void ProcessInput() override;

private:
    friend class Canvas;

    struct CanvasEntry {
        Canvas* canvas;
        std::vector<std::size_t> hierarchyPath;  // sibling indices from the world's roots
        std::vector<Graphic*> graphics;          // visible ones, in draw order
    };
    struct Press {
        bool active = false;
        int pointerId = 0;
        Vec2 pressPosition{0};
        Vec2 lastPosition{0};
        Ref<Component> down, drag, up;
    };
    struct QueuedPointer {
        PointerPhase phase;
        Vec2 position;
        int pointerId;
    };

    enum class UiPart { Other, Rect, Graphic, Canvas };

    UiPart Classify(const Component& component);
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Layout(Object& object, const UiRect* parentRect, CanvasEntry& entry, bool visible);
    void Route(const QueuedPointer& pointer);
    void BeginPress(const QueuedPointer& pointer);
    PointerEventData MakeEvent(const QueuedPointer& pointer, Object* hit) const;
    template <class Handler>
    void Deliver(const Ref<Component>& receiver, const char* hook, void (Handler::*method)(const PointerEventData&),
                 const PointerEventData& event);

    World& _world;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<CanvasEntry> _entries;  // draw order
    std::vector<std::unique_ptr<PointerInputSource>> _sources;
    std::vector<QueuedPointer> _queue;
    Press _press;
    std::vector<std::pair<const std::type_info*, UiPart>> _parts;  // component type -> its UI part
};

} // namespace hf
