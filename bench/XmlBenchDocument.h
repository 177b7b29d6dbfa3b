// The XML benchmark's document (some 32 MB), shared by the benchmarks that
// parse it.
#pragma once

#include <cstdio>
#include <string>

// A native-like document: materials with shader nodes (elements and
// attributes), lights with text values, and large point and polygon blocks.
inline const std::string& XmlBenchDocument() {
  static const std::string document = [] {
    std::string d = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?Orv library=\"2.01\" file=\"5.0\"?>\n<Orv.File>";
    char line[256];
    for (int block = 0; block < 28; ++block) {
      d += "\n\t<Properties>";
      for (int m = 0; m < 2000; ++m) {
        std::snprintf(line, sizeof line,
                      "\n\t\t<Property\n\t\t\t Name=\"Material %d &amp; co\"\n\t\t\t Id=\"%08X%08X\">\n"
                      "\t\t\t<Node\n\t\t\t\t Type=\"3\"\n\t\t\t\t Scale=\"%.4f\"/>\n\t\t\t<Color>%d %d %d</Color>\n\t\t</Property>",
                      m, m * 7919, block, 0.25 + m * 0.001, m % 256, (m * 3) % 256, (m * 5) % 256);
        d += line;
      }
      d += "\n\t</Properties>\n\t<Points><![CDATA[";
      for (int p = 0; p < 16000; ++p) {
        std::snprintf(line, sizeof line, "%.6f %.6f %.6f\n", p * 0.125, p * -0.5, block + p * 0.001);
        d += line;
      }
      d += "]]>\n\t</Points>\n\t<Polygons><![CDATA[";
      for (int p = 0; p < 12000; ++p) {
        std::snprintf(line, sizeof line, "4 %d %d %d %d m %d\n", p, p + 1, p + 2, p + 3, p % 50);
        d += line;
      }
      d += "]]>\n\t</Polygons>";
    }
    d += "\n</Orv.File>\n";
    return d;
  }();
  return document;
}

