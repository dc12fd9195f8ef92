#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/render/texture.h"

namespace platform {

/// There is no screen, or no OpenGL ES 3.0. The message is one line.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The window and its GL context; it also starts and stops SDL's video and events. One exists at a time. It may be made
/// before or after the engine, and end before or after it.
class Display {
 public:
  struct Size {
    bool operator==(const Size&) const = default;

    int width = 0;
    int height = 0;
  };

  struct Options {
    std::string title;
    Size size{540, 960};  ///< In points. A window that would not fit the screen is shrunk, keeping its shape.
    bool visible = true;  ///< A display that is not visible needs no screen.
  };

  /// Throws DisplayError.
  explicit Display(const Options& options);
  ~Display();

  // Pointer events are in points, Device's screen size is in pixels.
  Size SizeInPoints() const;
  Size SizeInPixels() const;
  /// Of the screen that the window is on; 0 when unknown.
  float Dpi() const;
  /// False while the window is minimised or hidden, when nobody can see it.
  bool Shown() const;
  void SetTitle(const std::string& title);

  /// Makes a picture of the current engine at Device's screen size: the main camera's view, then the interface.
  void Draw();
  /// Shows the picture, stretched over the window. It does not wait for the screen's refresh.
  void Present();
  PixelTexture ReadPixels();
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) { ReadPixels().SavePng(file); }

  /// In the world of the last picture. A triangle counts once, even if it also casts a shadow or is outlined.
  int TrianglesDrawn() const { return trianglesDrawn; }
  int LiveGlObjects() const;

 private:
  struct Window;

  std::unique_ptr<Window> window;
  int trianglesDrawn = 0;
};

}  // namespace platform
