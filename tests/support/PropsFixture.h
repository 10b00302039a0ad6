#pragma once
// The boot scene (a hero on the sword, the sound switch) with helpers to touch a prop
// by a hero body part, the sword or anything else, and to read the clips played.
#include <memory>
#include <string>
#include <vector>

#include "game/Managers/SoundManager.h"
#include "game/Player/CollisionDetection.h"
#include "support/BootFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact.h"

namespace hf::game::test {

class PropsFixture : public BootFixture {
protected:
    PropsFixture() : BootFixture(PhysicsFrames) {}
    void SetUp() override {
        BootFixture::SetUp();
        Seconds(1.1f);  // past the hero's damage gate and every prop's first sound gate
        heroPart = &Hero().GetObject().GetComponentInChildren<CollisionDetection>()->GetObject();
        stranger = &world->CreateObject("Stranger");
    }

    static void Touch(Component& prop, Object& other) {
        Contact contact;
        contact.otherObject = &other;
        prop.OnContactBegin(contact);
    }

    static std::vector<std::shared_ptr<AudioClip>> Clips(std::initializer_list<const char*> names) {
        std::vector<std::shared_ptr<AudioClip>> clips;
        for (const char* name : names) {
            auto clip = std::make_shared<AudioClip>();
            clip->name = name;
            clips.push_back(clip);
        }
        return clips;
    }

    // Names of the clips played since the last call.
    std::vector<std::string> NewPlays() {
        std::vector<std::string> names;
        const auto& records = world->GetSystem<AudioSystem>().SilentBackend()->Records();
        for (std::size_t i = _seen; i < records.size(); ++i)
            if (records[i].kind == AudioRecord::Kind::Play) names.push_back(records[i].clip);
        _seen = records.size();
        return names;
    }

    void SetSound(bool on) { SoundManager::Instance()->soundOn = on; }

    Object& SwordObject() const { return Sword().GetObject(); }

    Object* heroPart = nullptr;
    Object* stranger = nullptr;

private:
    std::size_t _seen = 0;
};

} // namespace hf::game::test
