/*
 * Drains SDL's event queue, translates what the game cares about into input events and posts them.
 * Mouse and finger positions both become fractions of the window first and then pixels of the
 * game's screen, whose size is settled in the constructor. Fingers keep a pointer number from
 * their first event until they lift. The remaining methods pass the game's requests on to SDL.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/platform/SdlSupport.h"
#include "engine/render/SceneRenderer.h"

namespace vorne {
namespace {

using Kind = InputEvent::Kind;

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;
constexpr float kRumbleStrength = 0.7f;
constexpr Uint32 kRumbleMilliseconds = 150;

// The symbol follows the keyboard layout, while the place is the physical key. A key may have
// several rows, as Escape does for the back button.
struct KeyBinding {
  Key key;
  SDL_Keycode symbol;
  SDL_Scancode place;
};
constexpr KeyBinding kKeys[] = {{Key::Escape, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE},
                                {Key::Escape, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK},
                                {Key::A, SDLK_a, SDL_SCANCODE_A},
                                {Key::D, SDLK_d, SDL_SCANCODE_D},
                                {Key::K, SDLK_k, SDL_SCANCODE_K},
                                {Key::Z, SDLK_z, SDL_SCANCODE_Z}};

/// A key goes by its letter, or by its place on a keyboard whose letters are not Latin.
std::optional<InputEvent> KeyEvent(Kind kind, const SDL_KeyboardEvent& event) {
  // A key that is held down gives one KeyDown, not a stream of them.
  if (event.repeat) return std::nullopt;
  // On a French keyboard the key in the place of Q sends the symbol for A and so counts as A. A
  // Cyrillic letter lies beyond 0x7F and is matched by its place, and so is the back button, whose
  // symbol is no character.
  const bool isAscii = event.keysym.sym > 0 && event.keysym.sym < 0x80;
  for (const KeyBinding& binding : kKeys) {
    if (isAscii ? event.keysym.sym == binding.symbol : event.keysym.scancode == binding.place)
      return InputEvent{.kind = kind, .key = binding.key};
  }
  return std::nullopt;
}

}  // namespace

Window::Window(const char* title, glm::ivec2 size, bool fullscreen)
    : _graphics(fullscreen ? SdlGraphics::Mode::Fullscreen : SdlGraphics::Mode::Windowed, size.x, size.y,
                title),
      _screenSize(size) {
  // A fullscreen window need not have the size that was asked for, so the game's screen takes the
  // real one.
  if (fullscreen) SDL_GetWindowSize(_graphics.window(), &_screenSize.x, &_screenSize.y);
  SDL_SetWindowMinimumSize(_graphics.window(), kSmallestWidth, kSmallestHeight);
  // Fingers and the mouse are pointers of their own, and neither is to pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Or an input method for Korean, Chinese or Japanese would swallow the keys.
  SDL_StopTextInput();
}

// The icon is a view into the sheet's pixels, not a copy, so the sheet has to live until SDL has
// taken the icon over.
void Window::SetIcon(const std::filesystem::path& png, Rect uv) {
  const Surface sheet = ReadPicture(png);
  const Vec2 size(sheet->w, sheet->h);
  // Adding a half rounds to the nearest pixel, since the conversion to integers cuts off the
  // fraction: 63.9998 would otherwise become 63.
  const glm::ivec2 topLeft = uv.At({0, 1}) * size + 0.5f;
  const glm::ivec2 bottomRight = uv.At({1, 0}) * size + 0.5f;
  auto* pixels = static_cast<Uint8*>(sheet->pixels) + topLeft.y * sheet->pitch +
                 topLeft.x * sheet->format->BytesPerPixel;
  const Surface icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y,
                                         sheet->format->BitsPerPixel, sheet->pitch, sheet->format->format));
  SDL_SetWindowIcon(_graphics.window(), icon.get());
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(_graphics.window()) & SDL_WINDOW_MINIMIZED; }

void Window::PumpEvents(Input& input) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Quit();
    if (const auto translated = Translate(event)) input.Post(*translated);
  }
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return MouseEvent(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                        event.button.x, event.button.y);
    case SDL_MOUSEMOTION: return MouseEvent(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
      InputEvent wheel = MouseEvent(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
      // Both directions of scrolling end up in one number: a step up gives 1, and a step to the
      // right gives -1, the same as a step down.
      wheel.wheel = event.wheel.preciseY - event.wheel.preciseX;
      return wheel;
    }
    case SDL_FINGERDOWN: return FingerEvent(Kind::PointerDown, event.tfinger);
    case SDL_FINGERMOTION: return FingerEvent(Kind::PointerMove, event.tfinger);
    case SDL_FINGERUP: return FingerEvent(Kind::PointerUp, event.tfinger);
    case SDL_KEYDOWN: return KeyEvent(Kind::KeyDown, event.key);
    case SDL_KEYUP: return KeyEvent(Kind::KeyUp, event.key);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{.kind = Kind::FocusLost};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return InputEvent{.kind = Kind::FocusGained};
      return std::nullopt;
    default: return std::nullopt;
  }
}

InputEvent Window::FingerEvent(Kind kind, const SDL_TouchFingerEvent& finger) {
  const auto [entry, isNew] = _fingers.try_emplace({finger.touchId, finger.fingerId});
  // Numbers start one above the mouse's and are not reused, so a new finger is not taken for one
  // that has lifted.
  if (isNew) entry->second = ++_lastPointer;
  const InputEvent event{kind, entry->second, ToScreen({finger.x, finger.y}), finger.pressure};
  // The event already holds its own copy of the number, so the entry can go. The next touch with
  // the same finger id then counts as a new pointer.
  if (kind == Kind::PointerUp) _fingers.erase(entry);
  return event;
}

// SDL gives the mouse in window units, which can be fewer than the output's pixels on a dense
// display. Dividing by the window's size makes the position independent of that.
InputEvent Window::MouseEvent(Kind kind, int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(_graphics.window(), &size.x, &size.y);
  return {kind, InputEvent::kMouse, ToScreen(Vec2(x, y) / Vec2(size))};
}

// Say a 320 by 180 screen is shown from (0, 20) to (640, 380) in a 640 by 400 output. The fraction
// (0.5, 0.05) is output pixel (320, 20) and gives (160, 0). Points on the bars are not clamped: a
// fraction of 0 in y gives -10.
Vec2 Window::ToScreen(Vec2 fraction) const {
  const Vec2 output = _graphics.OutputSize();
  const Rect shown = Letterbox(_screenSize, output);
  return (fraction * output - shown.min) / shown.Size() * Vec2(_screenSize);
}

void Window::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open " + url + ": " + SDL_GetError());
}

void Window::Vibrate() {
  // Few machines can, so the motor is only looked for when it is wanted. It stays open once found.
  if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  // Without a motor, or with one that cannot rumble, the call quietly does nothing.
  SDL_Haptic* motor = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  if (motor && SDL_HapticRumbleInit(motor) == 0)
    SDL_HapticRumblePlay(motor, kRumbleStrength, kRumbleMilliseconds);
}

// Judged by whether SDL supports an on-screen keyboard here, not by which keyboards are plugged
// in.
bool Window::HasKeyboard() const { return !SDL_HasScreenKeyboardSupport(); }

void Window::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace vorne
