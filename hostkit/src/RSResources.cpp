/*
 * Keeps the resource tables of opened modules under numbers and looks up strings, alerts, data and
 * dialogs in them. A module is opened with its table and gets a number, which the loaders take as
 * an argument. RSGetIndString instead reads from the current module, so the caller has to set that
 * first. All of it shares one registry per process, which takes no lock.
 */
#include "RSResources.h"

#include "ResourceRegistry.h"

#include <map>

namespace {

struct Registry {
  std::map<GSResModule, const RSResourceTable*> modules;
  // Only ever counts up, so the number of a closed module is not handed out again.
  GSResModule next = 1;
  GSResModule current = RSHostModule;
};

Registry& registry() {
  // Built on first use, so it is ready even for calls made while static objects are being
  // initialised.
  static Registry instance;
  return instance;
}

const RSResourceTable* tableOf(GSResModule module) {
  auto found = registry().modules.find(module);
  return found != registry().modules.end() ? found->second : nullptr;
}

} // namespace

GSResModule RSOpenModule(const RSResourceTable* table) {
  if (table == nullptr) return RSInvalidModule;
  GSResModule module = registry().next++;
  // Only the pointer is kept: the table must stay alive until the module is closed.
  registry().modules[module] = table;
  return module;
}

void RSCloseModule(GSResModule module) {
  registry().modules.erase(module);
  // Keeps the current module from naming a closed one.
  if (registry().current == module) registry().current = RSHostModule;
}

GSResModule RSGetCurrentModule() { return registry().current; }

// Returns the previous module so the caller can restore it afterwards. The number is not checked;
// with an unknown one, string lookups return false.
GSResModule RSSetCurrentModule(GSResModule module) {
  GSResModule previous = registry().current;
  registry().current = module;
  return previous;
}

const RSResourceTable* RSGetModuleTable(GSResModule module) { return tableOf(module); }

bool RSGetIndString(GS::String* text, Int32 id, Int32 index, RSType kind) {
  if (text != nullptr) text->Clear();
  const RSResourceTable* table = tableOf(registry().current);
  if (table == nullptr || text == nullptr) return false;
  for (Int32 i = 0; i < table->stringListCount; ++i) {
    const RSStringListResource& list = table->stringLists[i];
    if (list.id != id || list.kind != kind) continue;
    // Indexes count from 1: in a list of 3, index 3 reads items[2], while 0 and 4 fail. The first
    // list with this id and kind decides.
    if (index < 1 || index > list.count || list.items[index - 1] == nullptr) return false;
    *text = GS::String(list.items[index - 1]);
    return true;
  }
  return false;
}

const RSAlertResource* RSLoadAlert(Int32 id, GSResModule module) {
  const RSResourceTable* table = tableOf(module);
  if (table == nullptr) return nullptr;
  for (Int32 i = 0; i < table->alertCount; ++i)
    if (table->alerts[i].id == id) return &table->alerts[i];
  return nullptr;
}

const RSDataResource* RSLoadData(RSType type, Int32 id, GSResModule module) {
  const RSResourceTable* table = tableOf(module);
  if (table == nullptr) return nullptr;
  for (Int32 i = 0; i < table->dataCount; ++i)
    if (table->data[i].type == type && table->data[i].id == id) return &table->data[i];
  return nullptr;
}

const RSDialogResource* RSLoadDialog(Int32 id, GSResModule module) {
  const RSResourceTable* table = tableOf(module);
  if (table == nullptr) return nullptr;
  for (Int32 i = 0; i < table->dialogCount; ++i)
    if (table->dialogs[i].id == id) return &table->dialogs[i];
  return nullptr;
}

// The number last given out, even if that module has since been closed. Before the first open,
// next is 1 and the result is RSInvalidModule.
GSResModule RSLastOpenedModule() { return registry().next - 1 >= 1 ? registry().next - 1 : RSInvalidModule; }
