/*
 * Opens an SDL window, or a hidden one on the offscreen driver, with an OpenGL ES 3.0 context.
 * Draw renders the world and then the interface into a picture held by gl::Context, at the size
 * that Device gives. Present copies that picture to the window and ReadPixels copies it to memory,
 * so both need a Draw first.
 */
#include "platform/render/display.h"

#include <algorithm>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include "platform/input/device.h"
#include "platform/render/gl/context.h"
#include "platform/render/gl/pass.h"
#include "platform/render/gl/surface.h"
#include "platform/render/world_drawing.h"
#include "platform/ui/interface_drawing.h"

namespace platform {
namespace {

/// Of the screen's free area; the rest is for the title bar.
constexpr float largestShareOfScreen = 0.94f;

// SDL_GetError tells of the latest failure, so wrap the SDL call directly, with no other SDL call
// between.
template <class T>
T* Require(T* made, std::string_view what) {
  if (!made) throw DisplayError(fmt::format("cannot make {}: {}", what, SDL_GetError()));
  return made;
}

void ChooseDriver(bool visible) {
  if (!visible) {
    // The override priority wins even over a driver named in the environment; the plain
    // SDL_SetHint below gives way to one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
    // Wayland cannot work then, and its library would say so on standard error when SDL tried it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
  }
}

struct Video {
  explicit Video(bool visible) {
    if (gl::Context::Exists()) throw std::logic_error("there is a Display already");
    ChooseDriver(visible);
    // Only a window has an event loop to hear of an interrupt; without one it must end the process as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
    // The result is kept so that the driver hint, needed only during the start, is reset on
    // failure as well.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw DisplayError(fmt::format("there is no display ({})", SDL_GetError()));

    // With no screen SDL falls back on one of these without a word, and the program would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (visible && (driver == "offscreen" || driver == "dummy")) {
      // A constructor that throws never gets its destructor run, so the subsystem must be closed
      // here.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw DisplayError("there is no display");
    }
  }
  // Each start of the subsystem is matched by one quit; a copy would quit a second time.
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Display::Size FitToScreen(const Display::Size& size) {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) return size;
  const Vector2 wanted(size.width, size.height);
  // The tighter direction decides, and both sides shrink alike to keep the shape. A wish for 2000
  // by 1000 in an area of 1000 by 1000 has a fit of 0.5 and becomes about 940 by 470.
  const Vector2 room = Vector2(area.w, area.h) / wanted;
  const float fit = std::min(room.x, room.y);
  const glm::ivec2 fitted(fit >= 1 ? wanted : wanted * fit * largestShareOfScreen);
  return {fitted.x, fitted.y};
}

SDL_Window* OpenWindow(const Display::Options& options) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Depth and multisampling belong to the picture.

  // A hidden window keeps exactly the size asked for, whatever the screen.
  const auto [width, height] = options.visible ? FitToScreen(options.size) : options.size;
  const Uint32 flags = options.visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                          SDL_WINDOW_OPENGL | flags);
}

}  // namespace

/// Each member needs those before it.
struct Display::Window {
  // Members are destroyed in reverse: context goes while the driver's context still exists, then
  // the window, and video last. If a step here throws, those already built are undone in the same
  // order.
  explicit Window(const Options& options)
      : video(options.visible),
        handle(Require(OpenWindow(options), "a window"), SDL_DestroyWindow),
        driverContext(Require(SDL_GL_CreateContext(handle.get()), "an OpenGL ES 3.0 context"), SDL_GL_DeleteContext) {
    // Swapping does not wait for the screen's refresh, so Present sets no pace for the frames.
    SDL_GL_SetSwapInterval(0);
  }

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle;
  std::unique_ptr<void, void (*)(void*)> driverContext;
  gl::Context context;
};

Display::Display(const Options& options) : window(std::make_unique<Window>(options)) {}

// Defaulted here because unique_ptr needs the complete Window to delete it, and the header cannot
// supply that.
Display::~Display() = default;

Display::Size Display::SizeInPoints() const {
  Size size;
  SDL_GetWindowSize(window->handle.get(), &size.width, &size.height);
  return size;
}

// On a dense screen this can exceed SizeInPoints, for example 1600 by 1200 pixels for 800 by 600
// points. Mouse events are in points, drawing is in pixels.
Display::Size Display::SizeInPixels() const {
  Size size;
  SDL_GL_GetDrawableSize(window->handle.get(), &size.width, &size.height);
  return size;
}

float Display::Dpi() const {
  float dpi = 0;
  // 0 stands for a density that SDL cannot tell.
  return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window->handle.get()), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

bool Display::Shown() const {
  return (SDL_GetWindowFlags(window->handle.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Display::SetTitle(const std::string& title) { SDL_SetWindowTitle(window->handle.get(), title.c_str()); }

void Display::Draw() {
  gl::Surface& picture = gl::Context::Get<gl::Picture>();
  // Device may still hold no size, and the picture needs at least one pixel each way.
  picture.Resize(glm::max(glm::ivec2(Device::Get().screenWidth, Device::Get().screenHeight), 1));
  trianglesDrawn = DrawWorld(picture);
  // The interface comes after the world, to lie over it, and is blended so that what is behind
  // shows through.
  gl::Pass{.blend = true}.Begin();
  DrawInterface();
}

void Display::Present() {
  gl::Surface& picture = gl::Context::Get<gl::Picture>();
  const auto [width, height] = SizeInPixels();
  picture.BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Framebuffer 0 is the window's own. If its size has changed since Draw, the picture is
  // stretched to fill it.
  glBlitFramebuffer(0, 0, picture.Size().x, picture.Size().y, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  SDL_GL_SwapWindow(window->handle.get());
}

// Reads the picture and not the window, so it works for a hidden display and without Present.
PixelTexture Display::ReadPixels() {
  gl::Surface& picture = gl::Context::Get<gl::Picture>();
  PixelTexture pixels(picture.Size().x, picture.Size().y);
  pixels.ReadPixels(picture);
  return pixels;
}

int Display::LiveGlObjects() const { return window->context.LiveObjects(); }

}  // namespace platform
