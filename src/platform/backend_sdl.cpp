// The SDL2 backend.
//
// The window shows 640 x 480 logical pixels scaled by a whole factor with
// nearest-neighbour sampling; text mode (640 x 400) fills the same 4:3 area.
// Frames are presented only at wait points, only when the display changed,
// at most about 60 times a second, and always as a whole frame, all on the
// main thread. A blocked key read sleeps in SDL_WaitEvent.
#include "platform/backend_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <vector>

#include "platform/frame.h"

namespace kavo::platform {

namespace {

// The logical size the renderer scales. A frame of another size, such as text mode, is still
// copied into this whole rectangle.
constexpr int kLogicalW = 640, kLogicalH = 480;
// 16 ms between presents gives the rate of about 60 frames a second.
constexpr Uint32 kFrameIntervalMs = 16;
// Used both for the audio device request and for counting the square wave's samples.
constexpr int kSampleRate = 44100;

// Set only by onSignal; checkQuit tests it as well as the queued SDL_QUIT.
volatile std::sig_atomic_t gSignalled = 0;

// SIGTERM and SIGHUP end the program like a window close; SDL_PushEvent is
// what SDL's own signal handler uses for the same purpose.
void onSignal(int) {
  // The flag is set before the event is pushed, so a sleep that ends sees it either way.
  gSignalled = 1;
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

keymap::Modifiers modsOf(Uint16 mod) {
  keymap::HeldKeys h;
  // Each SDL modifier bit maps to one held key, and keymap::modifiersOf combines them.
  h.leftShift = mod & KMOD_LSHIFT, h.rightShift = mod & KMOD_RSHIFT;
  h.leftCtrl = mod & KMOD_LCTRL, h.rightCtrl = mod & KMOD_RCTRL;
  h.leftAlt = mod & KMOD_LALT, h.rightAlt = mod & KMOD_RALT;
  h.levelShift = mod & KMOD_MODE;
  h.capsLock = mod & KMOD_CAPS;
  return keymap::modifiersOf(h);
}

class SdlBackend : public Backend {
 public:
  ~SdlBackend() override {
    // Resources are released in reverse order of creation, and SDL_Quit comes last. This also runs
    // when open failed partway, because createSdlBackend destroys the backend then.
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool open(std::string& error) {
    // "0" selects nearest-neighbour scaling.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // SDL's own signal handlers stay off; the handlers set at the end of open take their place.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return error = SDL_GetError(), false;
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
      scale = std::max(1, std::min((usable.w - 16) / kLogicalW, (usable.h - 48) / kLogicalH));
    // The window stays hidden until the first frame is presented, so no empty window appears.
    window_ = SDL_CreateWindow("Kavo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kLogicalW * scale,
                               kLogicalH * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!window_) return error = SDL_GetError(), false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to the software renderer when no accelerated one is available.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return error = SDL_GetError(), false;
    // The logical size and integer scale keep pixels square, and letterbox a window whose size is
    // not a whole multiple.
    SDL_RenderSetLogicalSize(renderer_, kLogicalW, kLogicalH);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    SDL_StopTextInput();  // characters come from the key presses themselves
    // A failure to open audio is not an error; open still succeeds, with silent tones.
    openAudio();
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
    // SIGINT is handled the same way as SIGTERM and SIGHUP.
    std::signal(SIGINT, onSignal);
    return true;
  }

  void waitForKey(const Display& d, std::deque<uint8_t>& keys) override {
    for (;;) {
      presentIfDue(d);
      SDL_Event e;
      // The timeout is -1 when there is nothing new to show, so SDL_WaitEvent blocks. Otherwise
      // the wait ends when the frame is due, and the next turn presents it.
      const int timeout = pendingTimeout(d);
      const int got = timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
      // The loop returns only after a key press produced bytes; window events and timeouts go
      // round again.
      if (got && handle(e, keys)) return;
    }
  }

  void pollKeys(const Display& d, std::deque<uint8_t>& keys) override {
    presentIfDue(d);
    SDL_Event e;
    // Drains the queue until a key adds bytes; the events after it stay queued for the next call.
    while (SDL_PollEvent(&e))
      if (handle(e, keys)) return;
  }

  keymap::Modifiers modifiers() override {
    // Pumps first so that SDL_GetModState reflects presses not yet processed.
    SDL_PumpEvents();
    return modsOf(static_cast<Uint16>(SDL_GetModState()));
  }

  void playTones(const Display& d, std::span<const Tone> tones) override {
    // The frame is shown before the sound, because the blocking sleep does not present.
    present(d);
    int total = 0;
    for (const Tone& t : tones) total += t.length_ms;
    if (audio_) {
      std::vector<int16_t> samples;
      for (const Tone& t : tones) appendSquareWave(samples, t);
      // Clearing drops tones still queued from an earlier call, so the new sequence starts at
      // once.
      SDL_ClearQueuedAudio(audio_);
      SDL_QueueAudio(audio_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
    }
    // Sleeps for the total length even without audio, so the timing is the same when silent.
    sleep(total);
  }

  void waitMs(const Display& d, int ms) override {
    present(d);
    sleep(ms);
  }

 private:
  void openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no audio: tones are silent
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    // Requests mono signed 16-bit samples in native order, in buffers of 512 samples.
    want.samples = 512;
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // Unpausing lets queued samples play as soon as they arrive.
    if (audio_) SDL_PauseAudioDevice(audio_, 0);
  }

  static void appendSquareWave(std::vector<int16_t>& out, const Tone& t) {
    // Example: 100 ms gives 4410 samples. At 440 Hz the period is about 100.2 samples, the first
    // half at +3000 and the second at -3000. A frequency of 0 gives silence of that length.
    const int n = kSampleRate * t.length_ms / 1000;
    const double period = t.frequency_hz > 0 ? static_cast<double>(kSampleRate) / t.frequency_hz : 0;
    for (int i = 0; i < n; ++i) {
      int16_t v = 0;
      if (period > 0) v = std::fmod(i, period) < period / 2 ? 3000 : -3000;
      out.push_back(v);
    }
  }

  // Sleeps without presenting; events wait in SDL's queue meanwhile.
  void sleep(int ms) {
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
    // The check after the delay means a close during a tone or a wait ends the program when the
    // sleep is over.
    checkQuit();
  }

  void checkQuit() {
    SDL_PumpEvents();
    // Peeking leaves the SDL_QUIT event in the queue.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0 || gSignalled)
      throw CloseRequested{};
  }

  // How long a blocked read may sleep before a changed frame is due; -1 for ever.
  int pendingTimeout(const Display& d) const {
    // Nothing is due when the display's version matches the one last shown and no redraw is
    // forced.
    if (displayVersion(d) == shownVersion_ && !forceRedraw_) return -1;
    const Uint32 since = SDL_GetTicks() - lastPresent_;
    // Example: 10 ms after the last present the timeout is 6 ms; after 20 ms it is 0.
    return since >= kFrameIntervalMs ? 0 : static_cast<int>(kFrameIntervalMs - since);
  }

  void presentIfDue(const Display& d) {
    if (displayVersion(d) == shownVersion_ && !forceRedraw_) return;
    if (SDL_GetTicks() - lastPresent_ < kFrameIntervalMs) return;
    present(d);
  }

  void present(const Display& d) {
    const uint64_t version = displayVersion(d);
    // playTones and waitMs call this directly, skipping the 16 ms limit but not the test for a
    // change.
    if (version == shownVersion_ && !forceRedraw_) return;
    const Frame f = compose(d);
    // The texture is made again only when the frame size changes, e.g. between 640 × 480 and 640 ×
    // 400.
    if (!texture_ || texW_ != f.width || texH_ != f.height) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, f.width,
                                   f.height);
      texW_ = f.width, texH_ = f.height;
    }
    Uint32 palette[16];
    for (int i = 0; i < 16; ++i)
      palette[i] = (Uint32{f.palette[i].r} << 16) | (Uint32{f.palette[i].g} << 8) | f.palette[i].b;
    void* raw;
    int pitch;
    // If locking fails, the texture's earlier contents are shown.
    if (texture_ && SDL_LockTexture(texture_, nullptr, &raw, &pitch) == 0) {
      for (int y = 0; y < f.height; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(raw) + static_cast<size_t>(y) * pitch);
        const uint8_t* src = &f.pixels[static_cast<size_t>(y) * f.width];
        // The & 15 keeps every pixel value within the 16 palette entries.
        for (int x = 0; x < f.width; ++x) row[x] = palette[src[x] & 15];
      }
      SDL_UnlockTexture(texture_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The whole frame goes into the logical rectangle, so a 640 × 400 frame is stretched to 640 ×
    // 480.
    const SDL_Rect dest{0, 0, kLogicalW, kLogicalH};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
    // The first present shows the window.
    if (!shown_) SDL_ShowWindow(window_), shown_ = true;
    shownVersion_ = version;
    forceRedraw_ = false;
    lastPresent_ = SDL_GetTicks();
  }

  // Returns true when a key press added bytes.
  bool handle(const SDL_Event& e, std::deque<uint8_t>& keys) {
    switch (e.type) {
      // A window close arrives as CloseRequested thrown from inside the key read.
      case SDL_QUIT: throw CloseRequested{};
      case SDL_WINDOWEVENT:
        // An exposed or resized window has lost its contents, so a redraw is forced even though
        // the display has not changed.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          forceRedraw_ = true;
        return false;
      case SDL_KEYDOWN: {
        const keymap::Modifiers m = modsOf(e.key.keysym.mod);
        const int key = e.key.keysym.scancode;
        // Alt+Enter toggles full screen and never reaches the program as a key.
        if (m.alt && (key == keymap::kEnter || key == keymap::kKpEnter)) {
          toggleFullScreen();
          return false;
        }
        const keymap::DosKey code = keymap::translate(key, m);
        for (int i = 0; i < code.count; ++i) keys.push_back(code.bytes[i]);
        // A key that translates to nothing, such as a modifier alone, returns false so the wait
        // goes on.
        return code.count > 0;
      }
      default: return false;
    }
  }

  void toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    forceRedraw_ = true;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texW_ = 0, texH_ = 0;
  SDL_AudioDeviceID audio_ = 0;
  // All ones, so that together with forceRedraw_ the first frame is always presented.
  uint64_t shownVersion_ = ~uint64_t{0};
  bool forceRedraw_ = true;
  bool shown_ = false;
  // Starting at 0 makes the first frame due at once.
  Uint32 lastPresent_ = 0;
};

}  // namespace

std::unique_ptr<Backend> createSdlBackend(std::string& error) {
  auto backend = std::make_unique<SdlBackend>();
  // On failure the partly opened backend is destroyed here, releasing what open made; `error`
  // holds SDL's message.
  if (!backend->open(error)) return nullptr;
  return backend;
}

}  // namespace kavo::platform
