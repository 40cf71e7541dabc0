#pragma once

// The menu's small pictures.

#include "data/blackboard.h"
#include "platform/render/texture.h"

namespace tamrin {

inline constexpr float kLogoAspect = 3.6f;

TexturePtr logoPicture(LanguageCode language);
TexturePtr englishFlag();
TexturePtr russianFlag();
/// For places 1 to 3; 0 is the white outline of a medal yet to be won.
TexturePtr medalPicture(int place);
/// An amber dashboard lamp.
TexturePtr lampPicture(std::string letters);
TexturePtr signedInDot();
/// Clear above and dark below, to put a caption on a picture.
TexturePtr footShade();
/// Two grey discs to be tinted, and the highlight that goes over them.
TexturePtr paintSwatch();
TexturePtr rimSwatch();
TexturePtr swatchSheen();

}  // namespace tamrin
