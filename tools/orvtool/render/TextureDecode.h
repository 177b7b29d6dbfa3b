// Decoders of texture picture files, one form per platform's libraries
// (libpng and libjpeg, or stb_image). Pixels are 0xAARRGGBB, rows from the
// top; a picture of more than `maxPixels` pixels is refused.
#pragma once
#include <string>
#include <vector>

namespace orvtool {

bool decodePngTexture(const std::string& path, long long maxPixels, int* width, int* height,
                      std::vector<unsigned>* pixels);
bool decodeJpegTexture(const std::string& path, long long maxPixels, int* width, int* height,
                       std::vector<unsigned>* pixels);

} // namespace orvtool
