// Writes the desktop icon.

#include "content/art/app_icon.h"

int main(int argc, char** argv) {
    return argc == 2 && tamrin::writePng(tamrin::paintAppIcon(256), argv[1]) ? 0 : 1;
}
