/*
 * Enters the game's own classes into the engine's registries under the names that templates and
 * assets use for them. One function does it all in three groups: the components, then a single
 * startup hook, then the configuration assets. Each class is paired with a string, and the string
 * equals the class name without its namespace. A class is named as a template argument, so a new
 * one needs its header in the include list as well as its line below. The call has to come before
 * content that names these types is read.
 */
#include "game/RegisterTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/StartupHooks.h"
#include "game/UI/BaseScreen.h"
#include "game/Configs/LevelConfig.h"
#include "game/Configs/LevelConfigs.h"
#include "game/Configs/Weapons/WeaponDataConfig.h"
#include "game/Configs/Weapons/WeaponDataConfigs.h"
#include "game/Creators/CharacterCreator.h"
#include "game/Enemies/BaseEnemy.h"
#include "game/Enemies/Boss.h"
#include "game/Enemies/BossJointController.h"
#include "game/Enemies/BossSword.h"
#include "game/Enemies/DetachArmorPart.h"
#include "game/Enemies/HealthBar.h"
#include "game/Enemies/HealthBarFollow.h"
#include "game/Enemies/JointController.h"
#include "game/Finish.h"
#include "game/FinishConfettiSound.h"
#include "game/FinishDoor.h"
#include "game/Follow.h"
#include "game/Data/GameValues.h"
#include "game/UI/LobbyScreen.h"
#include "game/Managers/AdsController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LevelManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Managers/UiManager.h"
#include "game/Player/CollisionDetection.h"
#include "game/Player/HipsOffset.h"
#include "game/Player/Joystick/VariableJoystick.h"
#include "game/Player/MyJoystick.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerAnimator.h"
#include "game/Player/RotateHipsForward.h"
#include "game/Player/Sticker.h"
#include "game/Player/SwordController.h"
#include "game/Props/Barrel.h"
#include "game/Props/Brick.h"
#include "game/Props/BrickWall.h"
#include "game/Props/FloatingKey.h"
#include "game/Props/FlyingCube.h"
#include "game/Props/GlassPiece.h"
#include "game/Props/GlassWall.h"
#include "game/Props/Saw.h"
#include "game/Props/Spikes.h"
#include "game/Props/SpikesController.h"
#include "game/Props/WoodenBox.h"
#include "game/Data/ScreenData.h"
#include "game/ScreensController.h"
#include "game/Data/ScreensData.h"
#include "game/Settings/AdUnitSettings.h"
#include "game/Settings/GameSettingsData.h"
#include "game/Settings/GlobalSettings.h"
#include "game/Settings/StorePageSettings.h"
#include "game/Settings/UiSettingsData.h"
#include "game/UI/Arrows.h"
#include "game/UI/DirectionalArrows.h"
#include "game/UI/DirectionalArrowsKey.h"
#include "game/UI/FailScreen.h"
#include "game/UI/InGameScreen.h"
#include "game/UI/Key.h"
#include "game/UI/LevelCounterText.h"
#include "game/UI/NoThanksButtonFade.h"
#include "game/UI/PopUpScreen.h"
#include "game/UI/RateUsScreen.h"
#include "game/UI/SettingsPanel.h"
#include "game/UI/ShopScreen.h"
#include "game/UI/SoftCurrency.h"
#include "game/UI/StarButton.h"
#include "game/UI/UICloser.h"
#include "game/UI/UIDisabler.h"
#include "game/UI/WeaponItem.h"
#include "game/UI/WinScreen.h"
#include "game/Utility/Analytics.h"
#include "game/Utility/CloudAnalytics/CloudAnalyticsInitializer.h"
#include "game/Utility/DevOptions.h"
#include "game/Utility/FPS.h"
#include "game/Utility/SocialSdkInitialize.h"
#include "game/Weapons/BaseWeapon.h"
#include "game/Weapons/WeaponBooster.h"
#include "game/Weapons/WeaponController.h"
#include "game/Weapons/WeaponSound.h"
#include "game/Weapons/WeaponSwitcher.h"

namespace hf::game {

// The function returns nothing and keeps nothing itself; its results live in the registries it
// calls. Both lists are sorted by plain character code, in which capitals come before small
// letters: FPS stands before FailScreen, and UICloser and UIDisabler before UiManager. Keeping
// that order makes a missing or doubled line easy to spot.
void RegisterGameTypes() {
    // The string is the name content is written against, while the template argument is only known
    // to the compiler. Renaming a class is therefore checked at build time, but changing its
    // string is not: templates that still use the old text would no longer match the entry.
    ComponentRegistry::Register<AdsController>("AdsController");
    ComponentRegistry::Register<Analytics>("Analytics");
    ComponentRegistry::Register<Arrows>("Arrows");
    ComponentRegistry::Register<Barrel>("Barrel");
    ComponentRegistry::Register<BaseEnemy>("BaseEnemy");
    // ScreensController asks the top object of each screen template for a BaseScreen, and leaves
    // out an entry where it finds none.
    ComponentRegistry::Register<BaseScreen>("BaseScreen");
    ComponentRegistry::Register<BaseWeapon>("BaseWeapon");
    ComponentRegistry::Register<Boss>("Boss");
    ComponentRegistry::Register<BossJointController>("BossJointController");
    ComponentRegistry::Register<BossSword>("BossSword");
    // Brick and BrickWall work as a pair: the brick sits on a struck piece and passes the hit on
    // to the wall, which owns the sound and its timer. A template of a wall names both.
    ComponentRegistry::Register<Brick>("Brick");
    ComponentRegistry::Register<BrickWall>("BrickWall");
    ComponentRegistry::Register<CharacterCreator>("CharacterCreator");
    ComponentRegistry::Register<CloudAnalyticsInitializer>("CloudAnalyticsInitializer");
    ComponentRegistry::Register<CollisionDetection>("CollisionDetection");
    ComponentRegistry::Register<DetachArmorPart>("DetachArmorPart");
    ComponentRegistry::Register<DirectionalArrows>("DirectionalArrows");
    ComponentRegistry::Register<DirectionalArrowsKey>("DirectionalArrowsKey");
    ComponentRegistry::Register<FPS>("FPS");
    ComponentRegistry::Register<FailScreen>("FailScreen");
    ComponentRegistry::Register<Finish>("Finish");
    ComponentRegistry::Register<FinishConfettiSound>("FinishConfettiSound");
    ComponentRegistry::Register<FinishDoor>("FinishDoor");
    ComponentRegistry::Register<FloatingKey>("FloatingKey");
    ComponentRegistry::Register<FlyingCube>("FlyingCube");
    ComponentRegistry::Register<Follow>("Follow");
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<GameValues>("GameValues");
    // The same split as with the bricks: GlassPiece goes on a shard and reaches its GlassWall
    // through a reference, while the clips, the gate and the breaking itself belong to the wall.
    ComponentRegistry::Register<GlassPiece>("GlassPiece");
    ComponentRegistry::Register<GlassWall>("GlassWall");
    // This component holds shared pointers to a GameSettingsData and a UiSettingsData, which are
    // not components; those two are entered with the configuration assets further down.
    ComponentRegistry::Register<GlobalSettings>("GlobalSettings");
    ComponentRegistry::Register<HealthBar>("HealthBar");
    ComponentRegistry::Register<HealthBarFollow>("HealthBarFollow");
    ComponentRegistry::Register<HipsOffset>("HipsOffset");
    ComponentRegistry::Register<InGameScreen>("InGameScreen");
    ComponentRegistry::Register<JointController>("JointController");
    ComponentRegistry::Register<Key>("Key");
    ComponentRegistry::Register<LevelCounterText>("LevelCounterText");
    ComponentRegistry::Register<LevelManager>("LevelManager");
    ComponentRegistry::Register<LobbyScreen>("LobbyScreen");
    ComponentRegistry::Register<MyJoystick>("MyJoystick");
    ComponentRegistry::Register<NoThanksButtonFade>("NoThanksButtonFade");
    ComponentRegistry::Register<Player>("Player");
    ComponentRegistry::Register<PlayerAnimator>("PlayerAnimator");
    ComponentRegistry::Register<PopUpScreen>("PopUpScreen");
    ComponentRegistry::Register<RateUsScreen>("RateUsScreen");
    ComponentRegistry::Register<RotateHipsForward>("RotateHipsForward");
    // Saw, like Spikes below, declares no DescribeFields of its own, as it has no authored values.
    // It is still entered here, because a template has to name it to put it on an object.
    ComponentRegistry::Register<Saw>("Saw");
    // The controller's only bound field is its screen list, a ScreensData asset, so it depends on
    // the ScreensData and ScreenData entries in the asset group as well as on this one.
    ComponentRegistry::Register<ScreensController>("ScreensController");
    ComponentRegistry::Register<SettingsPanel>("SettingsPanel");
    ComponentRegistry::Register<ShopScreen>("ShopScreen");
    ComponentRegistry::Register<SocialSdkInitialize>("SocialSdkInitialize");
    ComponentRegistry::Register<SoftCurrency>("SoftCurrency");
    ComponentRegistry::Register<SoundManager>("SoundManager");
    ComponentRegistry::Register<Spikes>("Spikes");
    // Not a variant of Spikes but a separate component: this one times the animator, while Spikes
    // deals the damage on contact. Neither class refers to the other.
    ComponentRegistry::Register<SpikesController>("SpikesController");
    ComponentRegistry::Register<StarButton>("StarButton");
    ComponentRegistry::Register<Sticker>("Sticker");
    ComponentRegistry::Register<SwordController>("SwordController");
    ComponentRegistry::Register<UICloser>("UICloser");
    ComponentRegistry::Register<UIDisabler>("UIDisabler");
    ComponentRegistry::Register<UiManager>("UiManager");
    ComponentRegistry::Register<VariableJoystick>("VariableJoystick");
    ComponentRegistry::Register<WeaponBooster>("WeaponBooster");
    ComponentRegistry::Register<WeaponController>("WeaponController");
    ComponentRegistry::Register<WeaponItem>("WeaponItem");
    ComponentRegistry::Register<WeaponSound>("WeaponSound");
    ComponentRegistry::Register<WeaponSwitcher>("WeaponSwitcher");
    ComponentRegistry::Register<WinScreen>("WinScreen");
    ComponentRegistry::Register<WoodenBox>("WoodenBox");
    // DevOptions is not entered as a component; it takes part through this hook alone. The line
    // hands over the address of OnStartup rather than calling it here.
    StartupHooks::Add(&DevOptions::OnStartup);
    // From here on the types derive from ConfigAsset instead of Component and go into the other
    // registry. They are data read from asset files, not parts attached to an object.
    ConfigAssetRegistry::Register<AdUnitSettings>("AdUnitSettings");
    // The class is empty, and so is UiSettingsData, yet both are entered so that an asset of the
    // type can be named and GlobalSettings can point to it.
    ConfigAssetRegistry::Register<GameSettingsData>("GameSettingsData");
    ConfigAssetRegistry::Register<LevelConfig>("LevelConfig");
    ConfigAssetRegistry::Register<LevelConfigs>("LevelConfigs");
    // ScreenData is one entry, a screen type with its template, and ScreensData is the list of
    // such entries that ScreensController walks.
    ConfigAssetRegistry::Register<ScreenData>("ScreenData");
    ConfigAssetRegistry::Register<ScreensData>("ScreensData");
    ConfigAssetRegistry::Register<StorePageSettings>("StorePageSettings");
    ConfigAssetRegistry::Register<UiSettingsData>("UiSettingsData");
    ConfigAssetRegistry::Register<WeaponDataConfig>("WeaponDataConfig");
    ConfigAssetRegistry::Register<WeaponDataConfigs>("WeaponDataConfigs");
}

} // namespace hf::game
