#pragma once

#include "platform/common/FileGraphics.h"
#include "platform/common/Screen.h"

namespace platform {

/// Decodes no picture until a frame is asked for. Movies show as black.
class HeadlessGraphics : public FileGraphics {
 public:
  using FileGraphics::FileGraphics;

  void prepare(const engine::Texture&) override {}
  std::shared_ptr<engine::Movie> openMovie(const std::string& path) override;
  bool hasGlyph(const std::string& fontPath, const std::string& character) {
    return fonts.hasGlyph(fontPath, character);
  }
  /// One pixel for each design unit.
  Bitmap render(const engine::DrawList& list, const VisibleFrame& frame);

 private:
  const Bitmap& decoded(const engine::Texture& texture);
};

}  // namespace platform
