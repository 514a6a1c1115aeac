// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL2 backend: the window, the keyboard and the tones.
//
// The picture is drawn into the window's own surface by our nearest-neighbour
// scaling (frame.h): no GL and no renderer, which would load a graphics stack
// many times the program's size to show a 640 x 480 indexed picture. Frames
// are presented only at wait points, only when the display changed, at most
// about 60 times a second, and always as a whole frame, all on the main
// thread. Waits sleep in SDL_WaitEventTimeout, never spinning.
//
// Sections: signals and a lost display; quiet audio start-up; the icon; the
// backend (window, waits, keys, tones).
#include "1_platform/backend_sdl.h"

#include <SDL.h>
#include <SDL_syswm.h>
// Xlib (through SDL_syswm.h) names an event kind KeyPress, as keymap.h names
// a key press.
#undef KeyPress
#include <dlfcn.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "1_platform/frame.h"
#include "1_platform/icon.h"

namespace kavo::platform {

namespace {

constexpr int kScreenW = 640, kScreenH = 480;
constexpr Uint32 kFrameInterval_ms = 16;
constexpr int kSampleRate = 44100;
// The audio device stays open this long after the last tone, then closes so
// that its thread sleeps with it.
constexpr Uint32 kAudioLinger_ms = 1500;
// Room left around the first window for a window manager's frame and title.
constexpr int kDecorationW = 16, kDecorationH = 48;

// --- Signals and a lost display ---------------------------------------------

// SIGTERM, SIGHUP, SIGINT and SIGQUIT end the program like a window close. A signal
// handler may do next to nothing safely, so the signals are blocked in every
// thread (before SDL starts any) and taken by one thread in sigwait, which
// posts the quit event as any thread may.
class SignalWatcher {
 public:
  SignalWatcher() {
    sigemptyset(&set_);
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&set_, s);
    pthread_sigmask(SIG_BLOCK, &set_, nullptr);
  }
  ~SignalWatcher() { stop(); }
  void stop() {
    if (!thread_.joinable()) return;
    stopping_ = true;
    pthread_kill(thread_.native_handle(), SIGTERM);
    thread_.join();
  }
  // Once SDL's events are up.
  void start() {
    thread_ = std::thread([this] {
      for (;;) {
        int signal = 0;
        if (sigwait(&set_, &signal) != 0) continue;
        if (stopping_) return;
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
      }
    });
  }

 private:
  sigset_t set_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// What the program runs when the display goes away.
std::function<void()> gDisplayLost;

// Xlib calls this when the connection to the X server breaks, from inside the
// call that found it broken. It must not return (Xlib would end the process
// without the program's say) and nothing may unwind through Xlib, so the
// program's hook runs here and the process ends here.
int onXConnectionLost(::Display*) {
  std::fputs("kavo: the connection to the display was lost\n", stderr);
  try {
    if (gDisplayLost) gDisplayLost();
  } catch (...) {  // nothing unwinds into Xlib
  }
  std::fflush(nullptr);
  std::_Exit(1);
}

// The X server's connection, when the window is on X.
::Display* xDisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

// Whether a window manager of the usual desktop conventions runs: only such a
// one makes a window full screen when asked, and SDL takes the asking for
// the doing.
bool windowManagerRunning(::Display* x) {
  const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int got = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format,
                                     &count, &after, &data);
  const bool running = got == Success && data && count == 1;
  if (data) XFree(data);
  return running;
}

// Without a display SDL would fall back to a driver that draws nowhere, and
// Kavo would run unseen. Unless the user chose a driver (SDL_VIDEODRIVER), only
// those that show a window are tried; Wayland only where it can be reached, so
// that its library does not complain on a machine without it.
void chooseVideoDrivers() {
  if (std::getenv("SDL_VIDEODRIVER")) return;
  const bool wayland = std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
}

// Why no window could be shown, in the user's terms.
std::string noDisplay() {
  if (std::getenv("SDL_VIDEODRIVER")) return SDL_GetError();
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string error;
  if ((!x || !*x) && (!wayland || !*wayland))
    error = "no display to show it on: DISPLAY is not set";
  else
    error = std::string("cannot connect to the display ") + (x && *x ? x : wayland);
  return error + " (SDL_VIDEODRIVER chooses a video driver)";
}

// --- Quiet audio start-up ---------------------------------------------------

// alsa-lib writes every failure (no sound card, no configuration) to standard
// error, a handful of lines on a machine without sound. Its error handler
// is the one way to quiet it; the library is the one SDL loads after us.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
  static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // kept loaded for good
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignoreAlsaError);
}

// --- The icon -----------------------------------------------------------------

// The icon of icon.h as an SDL surface.
SDL_Surface* makeIcon() {
  const RgbImage f = iconImage(kIconUnits);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, f.width, f.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return nullptr;
  SDL_LockSurface(icon);
  for (int y = 0; y < f.height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch);
    for (int x = 0; x < f.width; ++x) {
      const Rgb c = f.at(x, y);
      row[x] = 0xFF000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
    }
  }
  SDL_UnlockSurface(icon);
  return icon;
}

// --- The backend --------------------------------------------------------------

keymap::Modifiers modsOf(Uint16 mod) {
  keymap::HeldKeys h;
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
    signals_.stop();
    closeAudio();
    if (shadow_) SDL_FreeSurface(shadow_);
    if (window_) SDL_DestroyWindow(window_);
    gDisplayLost = nullptr;
    SDL_Quit();
  }

  bool open(std::string& error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's surface in plain memory (shared with the X server), not
    // one drawn through GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    chooseVideoDrivers();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return error = noDisplay(), false;
    signals_.start();

    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
      scale =
          std::max(1, std::min((usable.w - kDecorationW) / kScreenW, (usable.h - kDecorationH) / kScreenH));
    window_ = SDL_CreateWindow("Kavo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW * scale,
                               kScreenH * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!window_) return error = SDL_GetError(), false;
    if (xDisplayOf(window_)) XSetIOErrorHandler(onXConnectionLost);
    if (SDL_Surface* icon = makeIcon()) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
    // Characters come as text in the user's layout (keymap.h).
    SDL_StartTextInput();
    return true;
  }

  bool waitForKey(const Display& d, std::deque<KeyByte>& keys, int timeout_ms) override {
    const Uint32 start = SDL_GetTicks();
    for (;;) {
      presentIfDue(d);
      closeAudioIfIdle();
      int sleep_ms = nextDeadline(d);
      const int left_ms = timeout_ms - static_cast<int>(SDL_GetTicks() - start);
      if (timeout_ms >= 0) sleep_ms = std::max(0, sleep_ms < 0 ? left_ms : std::min(sleep_ms, left_ms));
      SDL_Event e;
      const int got = sleep_ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, sleep_ms);
      if (got && handle(e, keys)) return true;
      if (timeout_ms >= 0 && static_cast<int>(SDL_GetTicks() - start) >= timeout_ms) {
        while (SDL_PollEvent(&e))  // what came meanwhile
          if (handle(e, keys)) return true;
        return false;
      }
    }
  }

  void pollKeys(const Display& d, std::deque<KeyByte>& keys) override {
    presentIfDue(d);
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (handle(e, keys)) return;
  }

  void playTones(const Display& d, std::span<const Tone> tones) override {
    present(d);
    int total_ms = 0;
    for (const Tone& t : tones) total_ms += t.length_ms;
    if (openAudio()) {
      std::vector<int16_t> samples;
      for (const Tone& t : tones) appendSquareWave(samples, t);
      SDL_ClearQueuedAudio(audio_);
      SDL_QueueAudio(audio_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
    }
    sleep(total_ms);
    lastTone_ = SDL_GetTicks();
  }

  void waitMs(const Display& d, int ms) override {
    present(d);
    sleep(ms);
  }

  void setDisplayLostHook(std::function<void()> hook) override { gDisplayLost = std::move(hook); }

 private:
  // Audio is opened for the first tone and closed when tones have stopped for
  // a while: an open device's thread wakes every few milliseconds.
  bool openAudio() {
    if (audio_) return true;
    if (audioFailed_) return false;
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec want{}, have{};
      want.freq = kSampleRate;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 512;
      audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (audio_) {
        SDL_PauseAudioDevice(audio_, 0);
        return true;
      }
      std::fprintf(stderr, "kavo: no sound device (%s); tones are silent\n", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      std::fprintf(stderr, "kavo: no sound (%s); tones are silent\n", SDL_GetError());
    }
    audioFailed_ = true;
    return false;
  }

  void closeAudio() {
    if (!audio_) return;
    SDL_CloseAudioDevice(audio_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_ = 0;
  }

  void closeAudioIfIdle() {
    if (audio_ && SDL_GetTicks() - lastTone_ >= kAudioLinger_ms) closeAudio();
  }

  static void appendSquareWave(std::vector<int16_t>& out, const Tone& t) {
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
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) throw CloseRequested{};
  }

  // How long a wait may sleep before there is something to do (a changed
  // frame due, the audio to close); -1 when nothing is pending.
  int nextDeadline(const Display& d) const {
    const Uint32 now = SDL_GetTicks();
    int sleep_ms = -1;
    const auto until = [&](Uint32 since, Uint32 interval) {
      const Uint32 passed = now - since;
      const int left = passed >= interval ? 0 : static_cast<int>(interval - passed);
      sleep_ms = sleep_ms < 0 ? left : std::min(sleep_ms, left);
    };
    if (displayVersion(d) != shownVersion_ || forceRedraw_) until(lastPresent_, kFrameInterval_ms);
    if (audio_) until(lastTone_, kAudioLinger_ms);
    return sleep_ms;
  }

  void presentIfDue(const Display& d) {
    if (displayVersion(d) == shownVersion_ && !forceRedraw_) return;
    if (SDL_GetTicks() - lastPresent_ < kFrameInterval_ms) return;
    present(d);
  }

  void present(const Display& d) {
    const uint64_t version = displayVersion(d);
    if (version == shownVersion_ && !forceRedraw_) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    // A window surface that is not 32-bit gets the picture through a shadow
    // surface that SDL converts.
    SDL_Surface* target = surface;
    if (surface->format->BytesPerPixel != 4) {
      if (!shadow_ || shadow_->w != surface->w || shadow_->h != surface->h) {
        if (shadow_) SDL_FreeSurface(shadow_);
        shadow_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
        if (!shadow_) return;
      }
      target = shadow_;
    }
    const PictureRect r = fitPicture(target->w, target->h);
    if (resized_) {
      SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));  // black around the picture
      resized_ = false;
    }
    const Frame f = compose(d);
    std::array<uint32_t, 16> colours;
    for (int i = 0; i < 16; ++i)
      colours[i] = SDL_MapRGB(target->format, f.palette[i].r, f.palette[i].g, f.palette[i].b);
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    scaleFrame(f, colours, static_cast<uint32_t*>(target->pixels), target->pitch / 4, r);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (target != surface) SDL_BlitSurface(target, nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(window_);
    if (!shown_) SDL_ShowWindow(window_), shown_ = true;
    shownVersion_ = version;
    forceRedraw_ = false;
    lastPresent_ = SDL_GetTicks();
  }

  // Returns true when a key press added bytes.
  bool handle(const SDL_Event& e, std::deque<KeyByte>& keys) {
    switch (e.type) {
      case SDL_QUIT: throw CloseRequested{};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized_ = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          forceRedraw_ = true;
        return false;
      case SDL_KEYDOWN: {
        keymap::KeyPress press;
        press.physKey = e.key.keysym.scancode;
        const SDL_Keycode sym = e.key.keysym.sym;
        press.layoutSymbol = (sym & SDLK_SCANCODE_MASK) ? 0 : static_cast<char32_t>(sym);
        press.mods = modsOf(e.key.keysym.mod);
        // The text a key types comes as the event right after it.
        SDL_Event next;
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
            next.type == SDL_TEXTINPUT &&
            SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1)
          press.text = next.text.text;
        return deliver(press, keys);
      }
      case SDL_TEXTINPUT: {  // text with no key: an input method's
        keymap::KeyPress press;
        press.text = e.text.text;
        press.mods = modsOf(static_cast<Uint16>(SDL_GetModState()));
        return deliver(press, keys);
      }
      default: return false;
    }
  }

  bool deliver(const keymap::KeyPress& press, std::deque<KeyByte>& keys) {
    const keymap::DosKey code = keymap::translate(press);
    if (code.fullScreenToggle) toggleFullScreen();
    for (int i = 0; i < code.count; ++i) keys.push_back({code.bytes[i], press.mods});
    return code.count > 0;
  }

  void toggleFullScreen() {
    forceRedraw_ = resized_ = true;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
      SDL_SetWindowFullscreen(window_, 0);
    } else if (coveringScreen_) {
      SDL_SetWindowBordered(window_, SDL_TRUE);
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
      coveringScreen_ = false;
    } else if (::Display* x = xDisplayOf(window_); !x || windowManagerRunning(x)) {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      // No window manager to ask: the window covers the screen itself.
      SDL_Rect screen;
      if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) return;
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, screen.x, screen.y);
      SDL_SetWindowSize(window_, screen.w, screen.h);
      coveringScreen_ = true;
    }
  }

  SignalWatcher signals_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* shadow_ = nullptr;
  bool resized_ = true;          // the surface is new: clear it to black
  bool coveringScreen_ = false;  // full screen made by hand, without a window manager
  SDL_Rect windowed_{};          // where the window was before that
  SDL_AudioDeviceID audio_ = 0;
  bool audioFailed_ = false;
  Uint32 lastTone_ = 0;
  uint64_t shownVersion_ = ~uint64_t{0};
  bool forceRedraw_ = true;
  bool shown_ = false;
  Uint32 lastPresent_ = 0;
};

}  // namespace

std::unique_ptr<Backend> createSdlBackend(std::string& error) {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->open(error)) return nullptr;
  return backend;
}

}  // namespace kavo::platform
