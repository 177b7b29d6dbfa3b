// Template scenes for the template merge, written through the library into a
// test's folder (texture references are absolute file URLs, so the scene is
// made where its texture files lie).
#pragma once
#include <string>

namespace AddonTest {

// A studio: ambient light (10, 20, 30); fog used, colour (1, 2, 3), densities
// high 0.4, medium 0.3, low 0.2, scale 2, distances 5 to 500, noise 0.25;
// background type 1, colours (50, 60, 70) and (80, 90, 100), up (0, 1, 0),
// line power 3, URL of folder/sky.jpg; cameras Front (current) and Side;
// materials Glass, Wall and Wood, each mapped (type 7) with folder/<name>.jpg
// (written too, holding "<name> pixels"); lights Sun (parallel), Key (spot)
// and Fill (point). Written to folder/name; the folder is made when missing.
std::string writeStudioTemplate(const std::string& folder, const std::string& name = "studio.orv");

} // namespace AddonTest
