// The PNG encoder of the build (libpng, or stb_image_write where libpng is
// not there): writes the picture to an open file, false with the reason in
// `error` when it cannot.
#pragma once
#include <cstdio>
#include <string>

namespace orvtool {

bool encodePng(std::FILE* file, int width, int height, const unsigned int* pixels, std::string* error);

} // namespace orvtool
