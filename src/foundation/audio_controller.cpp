/*
 * Hands out audio sources from a list that starts with a fixed few and grows on demand. A request
 * walks the list and falls through to creation when no living source is idle. Members hang under
 * the pool's object, so they stay with it across scene loads.
 */
#include "foundation/audio_controller.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"

void AudioController::Awake() {
    // Asked before the base Awake registers this pool; afterwards instance would no longer be
    // empty.
    if (!instance) rm::SceneManager::DontDestroyOnLoad(gameObject());
    Singleton<AudioController>::Awake();
    if (IsDuplicate()) return;
    for (int i = 0; i < kInitialSources; ++i) CreateAudioSource();
}

rm::AudioSource& AudioController::GetAvailableSource() {
    for (const rm::Ref<rm::GameObject>& member : audioSources) {
        rm::GameObject* object = member.get();
        if (!object) continue;  // destroyed from outside; the pool does not count on it
        rm::AudioSource* source = object->GetComponent<rm::AudioSource>();
        if (source && !source->isPlaying()) return *source;
    }
    // No sound is cut off or refused; the pool grows instead.
    return CreateAudioSource();
}

rm::AudioSource& AudioController::CreateAudioSource() {
    rm::GameObject* member = nullptr;
    if (rm::GameObject* prefab = audioSourcePrefab.get()) {
        member = rm::Instantiate(*prefab, &transform());
    } else {
        if (!reportedNoPrefab_) {
            rm::Log::Error("AudioController on '" + gameObject().name() +
                           "': audioSourcePrefab is not set; the pool makes plain audio sources");
            reportedNoPrefab_ = true;
        }
        member = rm::GameObject::Create("AudioSource", &transform());
    }
    member->transform().SetLocalPosition({0, 0, 0});
    audioSources.emplace_back(member);
    // A template without an AudioSource still yields a usable member.
    return member->GetOrAddComponent<rm::AudioSource>();
}
