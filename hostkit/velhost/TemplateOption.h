// velhost's --template: names a template file in the add-on's stored options
// record, so that a save takes the template's settings without a dialog.
#pragma once
#include <string>

#include "HostModel.h"

namespace Velhost {

// Sets the record's use-template byte and its template path (ANSI, at most
// 255 bytes) and gives the record the version of the save handler's export
// (1 for handler 1, 4 for handler 2). Without a stored record of the add-on's
// size a new one is made: every row from the host and the template, the sun
// from the host, the scene settings from the template, the export's default
// format. False with a message when the path does not fit.
bool applyTemplateOption(HostKit::HostPreferences& preferences, const std::string& ansiPath, int handler,
                         std::string& error);

} // namespace Velhost
