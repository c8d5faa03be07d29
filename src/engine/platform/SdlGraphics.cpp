/*
 * Draws through SDL's accelerated 2D renderer, in a window or offscreen. Video system, window and
 * renderer are made in that order and go in reverse, as their members are declared. Textures are
 * kept in a map under numbers that count up from 1, and `Find` turns a number into SDL's pointer.
 * For 0 it gives null, which SDL takes as no texture when drawing and as the screen when choosing
 * a target. `Draw` paints a list and hands it to OpenGL, but a window shows it only after
 * `Present`.
 */
#include "engine/platform/SdlGraphics.h"

#include <SDL_image.h>
#include <malloc.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/platform/SdlSupport.h"

namespace vorne {
namespace {

// RGBA32 fixes the order of the bytes in memory on every machine, so byte 3 of a pixel is its
// alpha.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int kBytesPerPixel = 4;
constexpr int kLargeBlockBytes = 1 << 20;

// The OpenGL driver never frees some of what it allocates as it starts and first draws. That is no leak of
// ours.
#ifdef __SANITIZE_ADDRESS__
using DriverCalls = __lsan::ScopedDisabler;
#else
// Does nothing, but lets the guards below compile the same way without the sanitizer.
struct DriverCalls {};
#endif

// The result is source + destination * (1 - alpha), for colour and alpha alike. The source is not
// multiplied here, since its pixels already are: 128 at alpha 128 over 100 gives about 178, and 50
// at alpha 0 simply adds 50.
SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Adding 127 rounds to the nearest value: 5 at alpha 100 gives 627 / 255 = 2, where plain division
// would give 1. The walk runs over whole rows, so the pitch must be a multiple of 4 for `pixel` to
// meet `end`.
void Premultiply(SDL_Surface& picture) {
  auto* pixel = static_cast<Uint8*>(picture.pixels);
  for (const Uint8* end = pixel + picture.h * picture.pitch; pixel != end; pixel += kBytesPerPixel) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = Uint8((pixel[channel] * alpha + 127) / 255);
  }
}

// Rounds the edges and not the size, so that neighbours still meet: 0.4 to 10.6 becomes x 0, width
// 11, and 10.6 to 20.4 starts at 11 with width 9. A sliver within one pixel can come out empty.
SDL_Rect WholePixels(Rect rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const int x = round(rect.min.x);
  const int y = round(rect.min.y);
  return {x, y, round(rect.max.x) - x, round(rect.max.y) - y};
}

Uint32 WindowFlags(SdlGraphics::Mode mode) {
  if (mode == SdlGraphics::Mode::Offscreen) return SDL_WINDOW_OPENGL;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return mode == SdlGraphics::Mode::Fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

}  // namespace

Surface ReadPicture(const std::filesystem::path& png) {
  Surface picture(IMG_Load(png.c_str()));
  // The converted surface is made before `reset` frees the old one. If that fails, the pointer is
  // null and the error below covers it.
  if (picture && picture->format->format != kFormat)
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), kFormat, 0));
  if (!picture) ThrowSdlError("cannot read the picture " + png.string());
  return picture;
}

std::unique_ptr<Graphics> Graphics::CreateOffscreen(int width, int height) {
  return std::make_unique<SdlGraphics>(SdlGraphics::Mode::Offscreen, width, height);
}

SdlGraphics::Video::Video(Mode mode) {
  // Left to choose, SDL falls back on its offscreen driver, and the game would run where no one can see it.
  if (mode == Mode::Offscreen) {
    // The override priority makes this win over an SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
    // A variable that is set but empty counts as not set.
    const auto isSet = [](const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
      throw std::runtime_error(
          "there is no display to open a window on: start the game from a desktop session, where DISPLAY or "
          "WAYLAND_DISPLAY is set");
    }
    // SDL tries the drivers in the order listed, so X11 comes first even in a Wayland session.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("there is no display to open a window on");
}

SdlGraphics::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlGraphics::SdlGraphics(Mode mode, int width, int height, const char* title)
    : _video(mode), _window(nullptr, SDL_DestroyWindow), _renderer(nullptr, SDL_DestroyRenderer) {
  [[maybe_unused]] const DriverCalls driverCalls{};
  // Left alone, the allocator learns to keep picture-sized blocks, and a dropped texture is never given back.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  // Fullscreen takes the first display's desktop size. If SDL cannot tell it, the caller's size
  // stands.
  if (SDL_DisplayMode desktop; mode == Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
  }
  // Nothing here needs a depth buffer, and without a graphics card it would cost memory.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 WindowFlags(mode)));
  if (!_window) ThrowSdlError("cannot open an OpenGL window");
  const Uint32 sync = mode == Mode::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
  // With -1 SDL picks the first driver that has these flags, and the accelerated flag rules out
  // its software renderer.
  _renderer.reset(SDL_CreateRenderer(window(), -1, SDL_RENDERER_ACCELERATED | sync));
  // Triangles without a texture use the renderer's blend mode, the others their texture's, so it
  // is set here and in `AddTexture`. The call also fails where the renderer cannot blend this way.
  if (!_renderer || SDL_SetRenderDrawBlendMode(_renderer.get(), Premultiplied()) != 0)
    ThrowSdlError("cannot draw with OpenGL");
}

SdlGraphics::~SdlGraphics() = default;

void SdlGraphics::Present() { SDL_RenderPresent(_renderer.get()); }

TextureId SdlGraphics::LoadTexture(const std::filesystem::path& png) {
  const Surface picture = ReadPicture(png);
  Premultiply(*picture);
  return AddTexture(picture->w, picture->h, /*isTarget=*/false, picture->pixels, picture->pitch);
}

TextureId SdlGraphics::CreateTexture(int width, int height, bool isTarget) {
  // SDL leaves the pixels of a new texture undefined, so zeroes are uploaded to make it
  // transparent.
  const std::vector<Uint8> clear(static_cast<size_t>(width * height * kBytesPerPixel));
  return AddTexture(width, height, isTarget, clear.data(), width * kBytesPerPixel);
}

TextureId SdlGraphics::AddTexture(int width, int height, bool isTarget, const void* rgba, int pitch) {
  SDL_Texture* texture =
      SDL_CreateTexture(_renderer.get(), kFormat,
                        isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) ThrowSdlError("cannot make a texture");
  SDL_SetTextureBlendMode(texture, Premultiplied());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture, nullptr, rgba, pitch);
  // Numbers are not used twice, so one kept after its release finds nothing, not a newer texture.
  _textures[++_lastTexture] = texture;
  return _lastTexture;
}

void SdlGraphics::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                                std::span<const std::uint8_t> rgba) {
  const SDL_Rect area{x, y, width, height};
  // The rows must follow each other without gaps, width * 4 bytes each.
  SDL_UpdateTexture(Find(texture), &area, rgba.data(), width * kBytesPerPixel);
}

void SdlGraphics::ReleaseTexture(TextureId texture) {
  // For 0 or a number already released the extracted entry is empty, and nothing happens.
  if (const auto entry = _textures.extract(texture)) SDL_DestroyTexture(entry.mapped());
}

SDL_Texture* SdlGraphics::Find(TextureId texture) const {
  const auto found = _textures.find(texture);
  return found == _textures.end() ? nullptr : found->second;
}

Vec2 SdlGraphics::OutputSize() const {
  int width = 0;
  int height = 0;
  // On a high-DPI display this is larger than the window's size, which SDL counts in screen units.
  SDL_GL_GetDrawableSize(window(), &width, &height);
  return {width, height};
}

void SdlGraphics::Draw(const DrawList& list, Color background, TextureId target) {
  [[maybe_unused]] const DriverCalls driverCalls{};
  SDL_Renderer* renderer = _renderer.get();
  SDL_SetRenderTarget(renderer, Find(target));
  SDL_SetRenderDrawColor(renderer, ChannelByte(background.r), ChannelByte(background.g),
                         ChannelByte(background.b), ChannelByte(background.a));
  SDL_RenderClear(renderer);
  for (const DrawList::Batch& batch : list.batches) {
    // Without a clip, `kUnitRect` serves only the emptiness test, and the null pointer below turns
    // clipping off. Skipping batches with no indices also keeps the element accesses below away
    // from empty vectors.
    const SDL_Rect clip = WholePixels(batch.clip.value_or(kUnitRect));
    if (batch.indexCount == 0 || SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, batch.clip ? &clip : nullptr);
    const Vertex& first = list.vertices[batch.firstVertex];
    constexpr int kStride = sizeof(Vertex);
    // SDL reads positions, colours and coordinates from the same array, one `Vertex` apart. The
    // pointers start at the batch's first vertex, so with `firstVertex` 100 the index 2 means
    // vertex 102.
    SDL_RenderGeometryRaw(renderer, Find(batch.texture), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color), kStride, &first.uv.x, kStride,
                          batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount, sizeof(int));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  // `Finish` and `SavePng` read from the current target, so it must be the screen again when this
  // returns.
  SDL_SetRenderTarget(renderer, nullptr);
  // SDL may hold commands back in a queue; this passes them on while `driverCalls` is still in
  // force.
  SDL_RenderFlush(renderer);
}

// Reading a pixel back cannot complete before the drawing ahead of it has, so the call blocks
// until then. The pixel itself is not used.
void SdlGraphics::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(_renderer.get(), &corner, kFormat, &pixel, sizeof pixel);
}

// Belongs between `Draw` and `Present`, as SDL does not promise what the back buffer holds after
// it is shown. RGB24 has no alpha, so the picture is opaque.
void SdlGraphics::SavePng(const std::filesystem::path& png) {
  const glm::ivec2 size = OutputSize();
  const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  if (!picture ||
      SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                           picture->pitch) != 0 ||
      IMG_SavePNG(picture.get(), png.c_str()) != 0)
    ThrowSdlError("cannot write the picture " + png.string());
}

}  // namespace vorne
