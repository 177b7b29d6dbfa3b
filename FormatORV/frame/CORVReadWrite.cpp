// Reading and writing the whole document and shader files.
#include <cstring>
#include <stdexcept>
#include <string>

#include "CORV.h"
#include "OrvRaise.h"

namespace TdOrv {

int CORV::read(COrvStream* stream) {
  try {
    if (!stream) raiseNullPointer("read stream is NULL");
    raiseError("Reading documents is not available in this build");
  } catch (const std::exception& error) {
    message(error.what());
  } catch (...) {
    message("Unknown reading error");
  }
  mReadingLegacyData = false;
  return 1;
}

int CORV::write(COrvStream* stream) {
  try {
    if (!stream) raiseNullPointer("write stream is NULL");
    raiseError("Writing documents is not available in this build");
  } catch (const std::exception& error) {
    message(("Error \"" + std::string(error.what()) + "\" while writting").c_str());
  } catch (...) {
    message("Unknownm exception while writting");
  }
  return 2;
}

int CORV::readShader(COrvProperty*, COrvStream* stream) {
  try {
    if (!stream) raiseNullPointer("read strem is NULL");
    raiseError("Shader files are not available in this build");
  } catch (const std::exception& error) {
    message(error.what());
  } catch (...) {
    message("Unknown shader reading error");
  }
  mReadingLegacyData = false;
  return 1;
}

int CORV::writeShader(COrvProperty* property, COrvStream*) {
  try {
    if (!property) raiseError("Property is NULL");
    raiseError("Shader files are not available in this build");
  } catch (const std::exception& error) {
    message(error.what());
  } catch (...) {
    message("Unknown shader writing error");
  }
  return 2;
}

} // namespace TdOrv
