// Saves through the add-on's native handler in this process and keeps what
// the written document held (through the exporter's written-document hook),
// with helpers for host models and stored options.
#pragma once
#include <string>

#include "AddonHost.h"
#include "IOLocation.h"
#include "SceneSnapshot.h"
#include "TempFolder.h"

namespace AddonTest {

// The options record as the native export stores it (version 1), with the
// given sources: 0 none, 1 the host, 2 the template.
struct StoredOptions {
  int materials = 1, textures = 1, cameras = 1, viewObjects = 1, panoramas = 1, lights = 1, sun = 1;
  int additionalInfo = 0;
  // Not empty: the template is used.
  std::string templatePath;
  // The host model's "preferences" member.
  std::string json() const;
};

class SceneSave : public AddonHost {
protected:
  // Saves model (a host model's members, without the braces) from source kind 5 or 6.
  GSErrCode save(const std::string& members, Int16 sourceKind = 5);
  std::string destination() const { return folder.file("house.orv"); }
  std::string textureFolder() const { return folder.file("house_Textures"); }

  HostKitTest::TempFolder folder;
  IO::Location location;
  SceneSnapshot scene;
  bool hooked = false;
};

// A body of two polygons whose vertices span (0, 0, 0) to (4, 2, 3) metres,
// using materials 1 and 2.
std::string boxElements();

} // namespace AddonTest
