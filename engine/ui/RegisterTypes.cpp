/*
 * Fills two lookup tables in one call: asset loaders are keyed by C++ type, with each class's
 * static LoadAsset as the function, and components by a string. That string is independent of the
 * class name, so renaming a class in code leaves its key as it was.
 */
#include "engine/ui/RegisterTypes.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickBase.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace hf {

void RegisterUiTypes() {
    Assets::RegisterLoader<Font>(&Font::LoadAsset);
    Assets::RegisterLoader<Sprite>(&Sprite::LoadAsset);
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<HorizontalLayout>("HorizontalLayout");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<JoystickBase>("JoystickBase");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<RectTransform>("RectTransform");
}

} // namespace hf
