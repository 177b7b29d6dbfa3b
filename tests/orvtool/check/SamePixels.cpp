// same_pixels A.png B.png: whether two PNG pictures hold the same pixels,
// whichever encoder wrote them. Exit status 0 when they do, 1 when they
// differ or one cannot be read, 2 for a usage error.
#include <cstdio>
#include <string>

#include "../PngRead.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: same_pixels A.png B.png\n");
    return 2;
  }
  const OrvToolTest::PngPixels a = OrvToolTest::readPng(argv[1]), b = OrvToolTest::readPng(argv[2]);
  for (const auto* picture : {&a, &b}) {
    if (!picture->ok) {
      std::fprintf(stderr, "%s: %s\n", picture == &a ? argv[1] : argv[2], picture->error.c_str());
      return 1;
    }
  }
  if (a.width != b.width || a.height != b.height || a.hasAlpha != b.hasAlpha) {
    std::fprintf(stderr, "%s is %dx%d%s, %s is %dx%d%s\n", argv[1], a.width, a.height, a.hasAlpha ? " with alpha" : "",
                 argv[2], b.width, b.height, b.hasAlpha ? " with alpha" : "");
    return 1;
  }
  std::size_t differing = 0, first = 0;
  for (std::size_t i = a.pixels.size(); i-- > 0;) {
    if (a.pixels[i] != b.pixels[i]) {
      ++differing;
      first = i;
    }
  }
  if (differing) {
    const int x = static_cast<int>(first % static_cast<std::size_t>(a.width));
    const int y = static_cast<int>(first / static_cast<std::size_t>(a.width));
    std::fprintf(stderr, "%s and %s differ in %zu pixels, the first at (%d, %d): %08X and %08X\n", argv[1], argv[2],
                 differing, x, y, a.pixels[first], b.pixels[first]);
    return 1;
  }
  std::printf("%dx%d, the same pixels\n", a.width, a.height);
  return 0;
}
