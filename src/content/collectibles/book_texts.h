#pragma once

#include "data/words.h"

namespace tamrin {

/// A page of the Tamrin's history.
struct BookText {
    int year;
    Words title;
    Words story;
};

/// `book` is 1..25.
const BookText& bookText(int book);

}  // namespace tamrin
