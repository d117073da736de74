/*
 * Runs the world's one sound manager: effects, background music and the three stored switches. The
 * static play calls fetch the manager through GetInstance and end in PlaySoundEffect, which checks
 * the effects switch, finds the clip in a cache and books a player before playing. Setup comes
 * before all of this, as it loads the switches, fills the pool and starts the music routine. The
 * pool holds only busy times; the sounds themselves are one-shots on the engine's audio.
 */
#include "shell/sound_manager.h"

#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace {

constexpr float kTapVolume = 0.35F;
constexpr float kWinAndCoinVolume = 0.75F;
constexpr float kStartGameVolume = 0.25F;
constexpr float kKachingVolume = 0.75F;
constexpr float kCashVolume = 0.1F;
constexpr double kCashSpacingSeconds = 0.02;
// A new player is free from the start, even at the very first instant of the clock.
constexpr double kFreeSinceEver = -1;

// Held by the current world rather than in a plain static, so the manager belongs to that world.
struct Registration {
  engine::Ref<SoundManager> manager;
};

engine::Ref<SoundManager>& Registered() { return engine::World::Current().Singleton<Registration>().manager; }

// A switch that was never stored reads as on; a stored value other than 1 reads as off.
bool ReadSwitch(std::string_view key) { return MyPlayerDataSaver::GetInt(key, 1) == 1; }
void StoreSwitch(std::string_view key, bool on) { MyPlayerDataSaver::SetInt(key, on ? 1 : 0); }

}  // namespace

SoundManager& SoundManager::GetInstance() {
  engine::Ref<SoundManager>& registered = Registered();
  if (!registered) {
    engine::World& world = engine::World::Current();
    SoundManager& manager = engine::Node::Create(world.PersistentRoot(), "AudioManager").AddComponent<SoundManager>();
    registered = engine::MakeRef(manager);
    // Called here so that the caller gets loaded switches without depending on Start; setUp_ makes
    // the later of the two Setup calls do nothing.
    manager.Setup();
  }
  // Silences nothing: it makes sure that a player is free, adding one to the pool if all are busy.
  registered->StopSound();
  return *registered;
}

void SoundManager::Start() {
  engine::Ref<SoundManager>& registered = Registered();
  if (registered && registered.get() != this) {
    GetNode().Destroy();  // a second manager placed in a scene gives way to the first
    return;
  }
  registered = engine::MakeRef(*this);
  Setup();
}

void SoundManager::Setup() {
  if (setUp_) return;
  setUp_ = true;
  audioClips_.clear();
  busyUntil_ = {kFreeSinceEver};
  // Music chosen before setup is kept; only an empty list gets the default loop.
  if (backgroundMusic_.empty()) backgroundMusic_ = {std::string(AudioName::MUSIC_LOOP)};
  isSoundPlaying_ = ReadSwitch(PlayerPrefKey::IsSoundPlaying);
  isBackgroundSoundPlaying_ = ReadSwitch(PlayerPrefKey::IsBackgroundSoundPlaying);
  isOverallSoundPlaying_ = ReadSwitch(PlayerPrefKey::IsOverallSoundPlaying);
  // The switches must be read before this, as it writes all three back. The next call then applies
  // the overall switch, so effects stored as off come back on while the overall switch is on.
  UpdateAudioSetting();
  UpdateOverallSoundStatus();
  // Comes after the switches are loaded, because MusicLoop takes its volume from the overall one.
  music_ = StartRoutine(MusicLoop());
}

// Looks a name up once and remembers a miss too, so a missing clip is not searched for at each
// play; reload forces a new search. The returned reference survives growth of the map, but a later
// reload of the same name can change what it holds.
const std::optional<std::string>& SoundManager::Clip(std::string_view audioName, bool reload) {
  auto [it, added] = audioClips_.try_emplace(std::string(audioName));
  if (added || reload) {
    it->second.reset();
    if (GetWorld().GetResources().Exists(audioName)) it->second = std::string(audioName);
  }
  return it->second;
}

// Picks the first player whose busy time has passed, or adds one. With busy times 5.0 and 3.0 at
// 4.0 s the second is taken, and a clip of 1.5 s keeps it busy until 5.5. An empty name finds a
// player without marking it busy.
size_t SoundManager::GetAvailableAudioSource(std::string_view audioName) {
  const double now = GetWorld().GetClock().RealTime();
  size_t source = busyUntil_.size();
  for (size_t i = 0; i < busyUntil_.size(); ++i) {
    if (busyUntil_[i] < now) {
      source = i;
      break;
    }
  }
  if (source == busyUntil_.size()) busyUntil_.push_back(kFreeSinceEver);
  if (!audioName.empty()) busyUntil_[source] = now + GetWorld().GetAudio().ClipLength(std::string(audioName));
  return source;
}

void SoundManager::PlaySoundEffect(std::string_view audioName, float amplifier) {
  if (!isSoundPlaying_) return;
  const std::optional<std::string>& clip = Clip(audioName, false);
  const float volume = audioName == AudioName::WIN || audioName == AudioName::COIN ? kWinAndCoinVolume : amplifier;
  GetAvailableAudioSource(audioName);
  if (clip) GetWorld().GetAudio().PlayOneShot(*clip, volume);
}

void SoundManager::PlaySoundTap() {
  if (isSoundPlaying_) PlaySoundEffect(AudioName::BUTTON_TAP, kTapVolume);
}

void SoundManager::PlayChipMove() {
  if (isSoundPlaying_) PlaySoundEffect(AudioName::CHIP_MOVE, 1);
}

// Each of these goes through GetInstance, so the first sound of a session may also create the
// manager and start the music.
void SoundManager::PlayButtonTapSound() { GetInstance().PlaySoundTap(); }
void SoundManager::PlayWinSoundEffect() { GetInstance().PlaySoundEffect(AudioName::WIN, 1); }
void SoundManager::PlayLostSound() { GetInstance().PlaySoundEffect(AudioName::LOSE, 1); }
void SoundManager::PlayDrawSound() { GetInstance().PlaySoundEffect(AudioName::DRAW, 1); }
void SoundManager::PlayStartGameSound() { GetInstance().PlaySoundEffect(AudioName::START_GAME, kStartGameVolume); }
void SoundManager::PlayKachingSound() { GetInstance().PlaySoundEffect(AudioName::KA_CHING, kKachingVolume); }
void SoundManager::PlayMyTurnSound() { GetInstance().PlaySoundEffect(AudioName::MY_TURN, 1); }

void SoundManager::PlayCashSound() {
  SoundManager& manager = GetInstance();
  const double now = manager.GetWorld().GetClock().GameTime();
  // After a sound at 3.00 s a call at 3.01 is dropped and one at 3.03 plays. The last time starts
  // at 0, so calls in the first 0.02 s of game time are dropped too.
  if (now - manager.lastTimePlayCash_ <= kCashSpacingSeconds) return;
  manager.lastTimePlayCash_ = now;
  manager.PlaySoundEffect(AudioName::RECEIVE_GOLD, kCashVolume);
}

void SoundManager::PlaySoundEffectLoop(std::string_view audioName, float interval, int count, float /*amplifier*/) {
  if (!isSoundPlaying_) return;
  // Reloads, so a clip that was missing at an earlier try is looked for again.
  const std::optional<std::string>& clip = Clip(audioName, true);
  if (clip) StartRoutine(EffectLoop(*clip, interval, count));
}

// Takes the clip by value because the routine outlives the call that started it. The effects
// switch is tested only before the loop starts, so turning effects off later does not cut it
// short.
engine::Routine SoundManager::EffectLoop(std::string clip, float interval, int count) {
  for (int i = 0; i < count; ++i) {
    GetWorld().GetAudio().PlayOneShot(clip, 1);
    co_await engine::Seconds(interval);
  }
}

void SoundManager::UpdateAudioSetting() {
  StoreSwitch(PlayerPrefKey::IsSoundPlaying, isSoundPlaying_);
  StoreSwitch(PlayerPrefKey::IsBackgroundSoundPlaying, isBackgroundSoundPlaying_);
  StoreSwitch(PlayerPrefKey::IsOverallSoundPlaying, isOverallSoundPlaying_);
}

void SoundManager::UpdateOverallSoundStatus() {
  if (isOverallSoundPlaying_) {
    isSoundPlaying_ = true;
    UpdateAudioSetting();
    UnMuteBackgroundSound();
  } else {
    MuteBackgroundSound();
    isSoundPlaying_ = false;
    UpdateAudioSetting();
  }
}

void SoundManager::MuteBackgroundSound() {
  isBackgroundSoundPlaying_ = false;
  // The volume drops but the music routine goes on, so unmuting needs no restart.
  GetWorld().GetAudio().SetMusicVolume(0);
  UpdateAudioSetting();
}

void SoundManager::UnMuteBackgroundSound() {
  isBackgroundSoundPlaying_ = true;
  GetWorld().GetAudio().SetMusicVolume(kMusicVolume);
  UpdateAudioSetting();
}

void SoundManager::MuteSound() {
  isSoundPlaying_ = false;
  UpdateAudioSetting();
}

void SoundManager::UnMuteSound() {
  isSoundPlaying_ = true;
  UpdateAudioSetting();
}

void SoundManager::OnToggleAudioOnOff() {
  isSoundPlaying_ = !isSoundPlaying_;
  UpdateAudioSetting();
}

void SoundManager::StopSound() { GetAvailableAudioSource({}); }

void SoundManager::Resume() { GetAvailableAudioSource({}); }

void SoundManager::SetBackgroundMusic(std::vector<std::string> clips) {
  backgroundMusic_ = std::move(clips);
  // Before setup the list is only kept; Setup starts the music from it.
  if (!setUp_) return;
  // The old routine has to end first, or two would start clips over each other.
  StopRoutine(music_);
  music_ = StartRoutine(MusicLoop());
}

engine::Routine SoundManager::MusicLoop() {
  engine::Audio& audio = GetWorld().GetAudio();
  std::vector<std::string> clips;
  for (const std::string& clip : backgroundMusic_) {
    // Names without a resource are left out, so the random pick cannot land on one.
    if (GetWorld().GetResources().Exists(clip)) clips.push_back(clip);
  }
  if (clips.empty()) co_return;
  // One clip would only follow itself: it loops, and nothing has to wake for it.
  if (clips.size() == 1) {
    audio.PlayMusic(clips.front(), MusicVolume(), true);
    co_return;
  }
  while (true) {
    const std::string& clip =
        clips[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(clips.size())))];
    audio.PlayMusic(clip, MusicVolume(), false);
    const float length = audio.ClipLength(clip);
    // A clip without length would leave no wait between two starts, so the music routine ends
    // instead.
    if (length <= 0) co_return;
    co_await engine::Seconds(length);
  }
}

}  // namespace baize
