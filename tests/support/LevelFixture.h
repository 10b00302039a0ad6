#pragma once
// The shipped boot scene with its first level built (two enemies, a key, a door), and
// the contacts a play would bring: the sword on a limb, a body part of the hero
// entering a trigger. Counts the hub events of the level's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "game/Enemies/BaseEnemy.h"
#include "game/Enemies/JointController.h"
#include "game/FinishDoor.h"
#include "game/Data/LevelData.h"
#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LevelManager.h"
#include "game/Player/CollisionDetection.h"
#include "game/Props/FloatingKey.h"
#include "support/BootFixture.h"

namespace hf::game::test {

// Remembers, in order, which of the level-end hub events were raised.
class LevelEndJournal : public Component {
public:
    std::vector<std::string> events;
    std::vector<LevelData> finishes;

    void OnEnable() override {
        _subscriptions.Add(GameEvents::PulsingKeyAnimation, this, &LevelEndJournal::Pulse);
        _subscriptions.Add(GameEvents::Deactivate, this, &LevelEndJournal::Deactivate);
        _subscriptions.Add(GameEvents::AnalyticsFix, this, &LevelEndJournal::Fix);
        _subscriptions.Add(GameEvents::FinishAnimation, this, &LevelEndJournal::Pose);
        _subscriptions.Add(GameEvents::Win, this, &LevelEndJournal::Win);
        _subscriptions.Add(GameEvents::PopUpOpen, this, &LevelEndJournal::Offer);
        _subscriptions.Add(GameEvents::CheckRateUs, this, &LevelEndJournal::RateUs);
        _subscriptions.Add(GameEvents::PickedUpKey, this, &LevelEndJournal::Key);
        _subscriptions.Add(GameEvents::LevelFinishAnalytic, this, &LevelEndJournal::Finish);
    }
    void OnDisable() override { _subscriptions.Clear(); }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

private:
    void Pulse() { events.push_back("pulse"); }
    void Deactivate() { events.push_back("deactivate"); }
    void Fix() { events.push_back("fix"); }
    void Pose() { events.push_back("pose"); }
    void Win() { events.push_back("win"); }
    void Offer() { events.push_back("offer"); }
    void RateUs() { events.push_back("rateUs"); }
    void Key() { events.push_back("key"); }
    void Finish(const LevelData& data) {
        events.push_back("report");
        finishes.push_back(data);
    }

    Subscriptions _subscriptions;
};

class LevelFixture : public BootFixture {
protected:
    LevelFixture() : BootFixture(PhysicsFrames) {}
    void SetUp() override {
        BootFixture::SetUp();
        journal = &world->CreateObject("Journal").AddComponent<LevelEndJournal>();
        ASSERT_TRUE(GameManager::Instance()->LevelObject());
        level = GameManager::Instance()->LevelObject()->GetComponent<LevelManager>();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->enemies.size(), 2u);
        door = level->GetFinishDoor();
        ASSERT_NE(door, nullptr);
        key = level->floatingKey.Get();
        ASSERT_NE(key, nullptr);
        // Hits and blood are gated from game time 0 on, as if one had just landed.
        Seconds(0.6f);
    }

    BaseEnemy& Enemy(int index) const { return *level->enemies.at(static_cast<std::size_t>(index)); }
    static JointController& Limb(const BaseEnemy& enemy, const std::string& name) {
        Object* limb = enemy.GetObject().FindChild(name);
        if (!limb) throw std::runtime_error("no limb " + name);
        return *limb->GetComponent<JointController>();
    }
    // The sword (or any object) touching the limb, as the physics reports it.
    static void Touch(JointController& limb, Object& other) {
        Contact contact;
        contact.otherObject = &other;
        static_cast<Component&>(limb).OnContactBegin(contact);
    }
    void SwordHits(JointController& limb) const { Touch(limb, Sword().GetObject()); }
    // Kills both enemies by head shots, a gate's wait apart.
    void KillBothEnemies() {
        BaseEnemy& second = Enemy(1);
        SwordHits(Limb(Enemy(0), "Head"));
        Seconds(0.3f);
        SwordHits(Limb(second, "Head"));
    }
    Collider& BodyPart() const { return *Hero().colliders.front(); }
    Collider& Blade() const { return *Sword().GetObject().FindChild("Blade")->GetComponent<Collider>(); }
    void EnterDoor(Collider& collider) const { static_cast<Component*>(door)->OnTriggerEnter(collider); }
    void TakeKey() const { static_cast<Component*>(key)->OnTriggerEnter(BodyPart()); }
    std::size_t PlaysOf(const std::string& clip) const {
        std::size_t count = 0;
        for (const AudioRecord& record : world->GetSystem<AudioSystem>().SilentBackend()->Records())
            count += record.kind == AudioRecord::Kind::Play && record.clip.find(clip) != std::string::npos;
        return count;
    }

    LevelEndJournal* journal = nullptr;
    LevelManager* level = nullptr;
    FinishDoor* door = nullptr;
    FloatingKey* key = nullptr;  // stays after the level manager lets go of it
};

} // namespace hf::game::test
