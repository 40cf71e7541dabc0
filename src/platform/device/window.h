#pragma once

#include <memory>
#include <string>

namespace tamrin {

struct Bitmap;

/// The game's window with its OpenGL ES 3.0 context, and the device behind it.
class Window {
public:
    /// Throws std::runtime_error without a display or without OpenGL ES 3.0.
    Window(const std::string& title, const Bitmap& icon);
    ~Window();

    /// Hands what has happened to the input and device layers. The engine must be running.
    void pumpEvents();
    /// Shows the frame that was drawn.
    void present(bool verticalSync);
    bool minimised() const;

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace tamrin
