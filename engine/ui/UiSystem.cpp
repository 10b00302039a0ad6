/*
 * Builds one back-to-front list of canvases and their graphics and uses it for both drawing and
 * hit testing. RefreshLayout fills _entries; BuildDrawList walks it forwards and Raycast
 * backwards, so what is drawn last is hit first. Posted pointer events wait in _queue until
 * ProcessInput routes them, and _press carries the chosen receivers from a down to its release.
 * Because _entries holds raw pointers, ProcessInput, TapPoint and BuildDrawList each refresh it
 * before using it.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerInputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCamera.h"

namespace hf {
namespace {

// The indices are collected from the object upwards, then reversed to read from the root: the
// first child of the second root gives {1, 0}. Compared element by element, a parent comes before
// its children and a whole subtree before the next sibling: {1} < {1, 0} < {2}.
std::vector<std::size_t> HierarchyPath(const Object& object, const World& world) {
    std::vector<std::size_t> path;
    for (const Object* at = &object; at; at = at->Parent()) {
        const auto& siblings = at->Parent() ? at->Parent()->Children() : world.Roots();
        const auto it = std::find_if(siblings.begin(), siblings.end(), [at](const auto& sibling) { return sibling.get() == at; });
        path.push_back(static_cast<std::size_t>(it - siblings.begin()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// The nearest enabled component up the tree that receives this kind of event.
template <class Handler>
Component* FindReceiver(Object* from) {
    // The search includes `from` itself, and a disabled handler is passed over in favour of one
    // further up. A null `from`, left by a pointer that hit nothing, gives null.
    for (Object* object = from; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (!component->IsDestroyed() && component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
                return component.get();
    return nullptr;
}

} // namespace

UiSystem::UiSystem(World& world) : _world(world) {}

// Defined here, where PointerInputSource is complete, so that the owned sources can be deleted.
UiSystem::~UiSystem() = default;

Vec2 UiSystem::ScreenSize() const {
    const Screen& screen = _world.GetSystem<Screen>();
    return {screen.Width(), screen.Height()};
}

void UiSystem::Register(Canvas& canvas) { _canvases.emplace_back(&canvas); }

void UiSystem::Unregister(Canvas& canvas) {
    // Empty references are swept out along with the canvas that is leaving.
    std::erase_if(_canvases, [&canvas](const Ref<Canvas>& entry) { return !entry || entry.Get() == &canvas; });
}

void UiSystem::PostPointer(PointerPhase phase, const Vec2& screenPosition, int pointerId) {
    _queue.push_back({phase, screenPosition, pointerId});
}

void UiSystem::AddSource(std::unique_ptr<PointerInputSource> source) { _sources.push_back(std::move(source)); }

void UiSystem::RefreshLayout() {
    _entries.clear();
    for (const Ref<Canvas>& reference : _canvases) {
        Canvas* canvas = reference.Get();
        // A nested canvas that is not a root gets no entry, as Layout collects its graphics into
        // the root canvas above it. A switched-off root canvas still passes: its rectangles are
        // placed, and Layout drops its graphics.
        if (!canvas || canvas->IsDestroyed() || !canvas->GetObject().ActiveInHierarchy() || !canvas->IsRoot()) continue;
        if (!canvas->CameraShowsIt()) continue;
        CanvasEntry& entry = _entries.emplace_back(CanvasEntry{canvas, HierarchyPath(canvas->GetObject(), _world), {}});
        Layout(canvas->GetObject(), nullptr, entry, canvas->ShownAbove());
    }
    // Sort order decides first and tree position breaks ties, so registration order does not
    // matter between objects. Orders 0 at {2}, 1 at {1} and 0 at {0} come out as {0}, {2}, {1}.
    std::stable_sort(_entries.begin(), _entries.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder) return a.canvas->sortOrder < b.canvas->sortOrder;
        return a.hierarchyPath < b.hierarchyPath;
    });
}

// Visits the tree parent first, so children and later siblings land further along in
// entry.graphics and are drawn on top. An inactive object ends its branch, while a merely
// invisible one is still placed. `visible` is passed by value: once false it stays false for
// everything below but does not affect siblings.
void UiSystem::Layout(Object& object, const UiRect* parentRect, CanvasEntry& entry, bool visible) {
    if (!object.ActiveInHierarchy()) return;
    // One pass over the components: this runs for every UI object every frame.
    RectTransform* rect = nullptr;
    // Remembers where this object's graphics begin so they can be taken back. Components come in
    // no fixed order, and a Canvas found after an Image must still be able to hide that Image.
    const std::size_t firstGraphic = entry.graphics.size();
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) continue;
        Component* part = component.get();
        switch (Classify(*part)) {
            case UiPart::Rect: rect = static_cast<RectTransform*>(part); break;
            case UiPart::Graphic:
                if (part->Enabled()) entry.graphics.push_back(static_cast<Graphic*>(part));
                break;
            case UiPart::Canvas:
                // A canvas standing on its own below this one has an entry of its own.
                if (&object != &entry.canvas->GetObject() && static_cast<Canvas*>(part)->IsRoot()) {
                    entry.graphics.resize(firstGraphic);
                    return;
                }
                visible = visible && part->Enabled();
                break;
            case UiPart::Other: break;
        }
    }
    if (!visible) entry.graphics.resize(firstGraphic);

    UiRect ownRect;
    // The rectangle must be settled before the children, which are placed inside it. An object
    // without a RectTransform breaks the chain: its children receive no parent rectangle and go
    // through ApplyLayout(nullptr), as the canvas's own object does.
    if (rect) ownRect = (parentRect && &object != &entry.canvas->GetObject()) ? rect->PlaceChild(*parentRect) : rect->ApplyLayout(parentRect);
    for (const auto& child : object.Children()) Layout(*child, rect ? &ownRect : nullptr, entry, visible);
}

UiSystem::UiPart UiSystem::Classify(const Component& component) {
    // On a polymorphic object typeid gives the type it really has, not Component, so a derived
    // class gets its own cache entry.
    const std::type_info& type = typeid(component);
    for (const auto& [known, part] : _parts)
        if (known == &type) return part;
    // Each component type is cast once; afterwards its part is a pointer comparison away.
    UiPart part = UiPart::Other;
    if (dynamic_cast<const RectTransform*>(&component)) part = UiPart::Rect;
    else if (dynamic_cast<const Graphic*>(&component)) part = UiPart::Graphic;
    else if (dynamic_cast<const Canvas*>(&component)) part = UiPart::Canvas;
    _parts.emplace_back(&type, part);
    return part;
}

Object* UiSystem::Raycast(const Vec2& screenPosition) const {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        const Canvas& canvas = *entry->canvas;
        const UiCamera* camera = canvas.EventCamera();
        // Without a camera a screen point cannot be mapped onto a canvas standing in the world.
        if (canvas.renderMode == CanvasRenderMode::WorldSpace && !camera) continue;
        for (auto graphic = entry->graphics.rbegin(); graphic != entry->graphics.rend(); ++graphic) {
            // Skipping the graphic lets the pointer through to whatever lies behind it.
            if (!(*graphic)->raycastTarget) continue;
            const RectTransform* rect = (*graphic)->Rect();
            Vec2 local;
            if (rect && rect->ScreenToLocal(screenPosition, camera, local) && rect->Rect().Contains(local))
                return &(*graphic)->GetObject();
        }
    }
    return nullptr;
}

namespace {

// "Menu/Play" is first read as the child Play of a root named Menu. If that fails, the whole path
// is tried below each root in turn and the first match wins. A path without a slash may name a
// root itself.
Object* FindByPath(const World& world, std::string_view path) {
    const std::size_t slash = path.find('/');
    if (Object* root = world.Find(path.substr(0, slash)))
        if (Object* found = slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1))) return found;
    for (const auto& root : world.Roots())
        if (Object* found = root->FindChild(path)) return found;
    return nullptr;
}

} // namespace

std::optional<Vec2> UiSystem::TapPoint(std::string_view path, std::string& why) {
    Object* object = FindByPath(_world, path);
    RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!object || !object->ActiveInHierarchy()) {
        why = object ? "it is not active" : "there is no such object";
        return std::nullopt;
    }
    if (!rect) {
        why = "it has no RectTransform";
        return std::nullopt;
    }
    const Canvas* root = nullptr;
    // The climb goes on past the nearest root canvas, which is the one kept, because a
    // switched-off canvas anywhere above also refuses the tap.
    for (Object* at = object; at; at = at->Parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) {
            if (!canvas->Enabled()) {
                why = "its canvas '" + at->Name() + "' is switched off";
                return std::nullopt;
            }
            if (!root && canvas->IsRoot()) root = canvas;
        }
    }
    if (!root) {
        why = "it lies under no canvas";
        return std::nullopt;
    }
    // The corners and the hit test below must come from the same, current layout.
    RefreshLayout();
    const auto corners = rect->WorldCorners();
    // Corners 0 and 2 are opposite, so their average is the middle: (100, 50) and (300, 150) give
    // (200, 100).
    const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const UiCamera* camera = root->EventCamera();
    const Vec2 point = camera ? camera->WorldToScreenPoint(centre) : Vec2(centre);
    Object* hit = Raycast(point);
    // A hit on a descendant counts too: a label on a button is hit before the button, and the
    // press then climbs to it.
    if (hit != object && !(hit && hit->IsChildOf(*object))) {
        why = hit ? "'" + hit->Name() + "' lies over its centre" : "nothing there takes the pointer";
        return std::nullopt;
    }
    return point;
}

void UiSystem::ProcessInput() {
    // Sources are polled before the queue is tested, so what they post is routed in this same
    // call.
    for (const auto& source : _sources) source->Poll(*this, _world.GetTime());
    if (_queue.empty()) return;
    RefreshLayout();
    // The queue is emptied before routing so that a handler may post events without changing the
    // vector being walked; those wait for the next call.
    std::vector<QueuedPointer> pending;
    pending.swap(_queue);
    for (const QueuedPointer& pointer : pending) Route(pointer);
}

PointerEventData UiSystem::MakeEvent(const QueuedPointer& pointer, Object* hit) const {
    PointerEventData event;
    event.phase = pointer.phase;
    event.pointerId = pointer.pointerId;
    event.position = pointer.position;
    event.pressPosition = _press.pressPosition;
    // Measured from the previous event, so callers must build the event before they move or reset
    // _press. A press at x 100 dragged to 110 and then 125 gives deltas of 10 and 15, while
    // pressPosition stays at 100.
    event.delta = pointer.position - _press.lastPosition;
    event.hitObject = hit;
    return event;
}

template <class Handler>
void UiSystem::Deliver(const Ref<Component>& receiver, const char* hook, void (Handler::*method)(const PointerEventData&),
                       const PointerEventData& event) {
    Component* component = receiver.Get();
    // The receiver was picked at the down and may have been destroyed or disabled since. The event
    // is then dropped, not passed to another object.
    if (!component || component->IsDestroyed() || !component->IsActiveAndEnabled()) return;
    auto* handler = dynamic_cast<Handler*>(component);
    _world.Call(*component, hook, [&] { (handler->*method)(event); });
}

void UiSystem::BeginPress(const QueuedPointer& pointer) {
    Object* hit = Raycast(pointer.position);
    // All three receivers come from the same hit but may sit on different objects, such as a
    // button for down and a parent panel for drag. _press is filled before the handler runs, so
    // the event's delta is zero and IsPressed() is already true inside it.
    _press = Press{true, pointer.pointerId, pointer.position, pointer.position, FindReceiver<IPointerDownHandler>(hit),
                   FindReceiver<IDragHandler>(hit), FindReceiver<IPointerUpHandler>(hit)};
    Deliver(_press.down, "OnPointerDown", &IPointerDownHandler::OnPointerDown, MakeEvent(pointer, hit));
}

void UiSystem::Route(const QueuedPointer& pointer) {
    if (pointer.phase == PointerPhase::Down) {
        // A second down during a press is ignored even when it carries the same pointer id.
        if (!_press.active) BeginPress(pointer);
        return;
    }
    if (!_press.active || pointer.pointerId != _press.pointerId) return;
    if (pointer.phase == PointerPhase::Drag) {
        const PointerEventData event = MakeEvent(pointer, Raycast(pointer.position));
        // Moved on after the event took its delta from the old position, and before the handler
        // runs.
        _press.lastPosition = pointer.position;
        Deliver(_press.drag, "OnDrag", &IDragHandler::OnDrag, event);
        return;
    }
    const PointerEventData event = MakeEvent(pointer, Raycast(pointer.position));
    // Copied out because the reset below clears it. Resetting before delivery means IsPressed() is
    // already false inside OnPointerUp, and the press ends even when nobody receives the release.
    const Ref<Component> receiver = _press.up;
    _press = Press{};
    Deliver(receiver, "OnPointerUp", &IPointerUpHandler::OnPointerUp, event);
}

void UiSystem::BuildDrawList(UiDrawList& out) {
    RefreshLayout();
    out.canvases.clear();
    // A canvas with no visible graphics still gets its entry, with an empty item list.
    for (const CanvasEntry& entry : _entries) {
        UiCanvasDraw& draw = out.canvases.emplace_back();
        draw.canvas = entry.canvas;
        draw.mode = entry.canvas->renderMode;
        draw.camera = entry.canvas->EventCamera();
        draw.canvasToWorld = entry.canvas->GetTransform().LocalToWorld();
        draw.scaleFactor = entry.canvas->ScaleFactor();
        for (Graphic* graphic : entry.graphics) {
            RectTransform* rect = graphic->Rect();
            // Without a rectangle the graphic has no place on the canvas, so it yields no item.
            if (!rect) continue;
            UiDrawItem& item = draw.items.emplace_back();
            item.image = dynamic_cast<const Image*>(graphic);
            item.label = dynamic_cast<const Label*>(graphic);
            item.localToWorld = rect->GetTransform().LocalToWorld();
            item.rect = rect->Rect();
            item.color = graphic->DrawColor();
            const UiRect& r = item.rect;
            // A minimum of (-50, -20) with size (100, 40) gives (-50, -20), (-50, 20), (50, 20)
            // and (50, -20).
            const Vec2 corners[4] = {r.min, {r.min.x, r.Max().y}, r.Max(), {r.Max().x, r.min.y}};
            for (int i = 0; i < 4; ++i) {
                // The rectangle lies in its own z = 0 plane, and w = 1 lets the matrix's
                // translation apply.
                item.worldCorners[i] = Vec3(item.localToWorld * Vec4(corners[i], 0, 1));
                item.screenCorners[i] = draw.camera ? draw.camera->WorldToScreenPoint(item.worldCorners[i]) : Vec2(item.worldCorners[i]);
            }
        }
    }
}

} // namespace hf
