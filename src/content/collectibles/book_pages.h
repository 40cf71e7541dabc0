#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// Fills a rectangle of about 900 by 420 or more with a book's page: picture, year, title and
/// story.
void fillBookPage(Object& area, int book);

/// Fills a window's body with the menu's book viewer, arrows and page counter included.
void addBookViewer(Object& body);

}  // namespace tamrin
