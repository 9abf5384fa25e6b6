/*
 * Picks the surviving player in Awake and starts its looping clip in Start.
 */
#include "foundation/music_player.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

void MusicPlayer::Awake() {
    // Tested before the base Awake, while instance still tells whether an earlier player exists.
    if (!instance) rm::SceneManager::DontDestroyOnLoad(gameObject());
    Singleton<MusicPlayer>::Awake();
}

void MusicPlayer::Start() {
    if (IsDuplicate() || !music) return;
    rm::AudioSource& source = gameObject().GetOrAddComponent<rm::AudioSource>();
    source.SetClip(music);
    source.SetLoop(true);
    source.SetVolume(volume);
    source.Play();
}
