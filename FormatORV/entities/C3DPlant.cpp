/*
 * Replaces set-ups and plant type when copying, while the definition stays.
 */
#include "C3DPlant.h"

namespace TdOrv {

C3DPlant::C3DPlant(IDocument* document, IOrvOrvObjectDefinition* definition)
    : mDefinition(definition), mSetups(document) {}

void C3DPlant::copyFrom(const C3DPlant& other) {
  // Copying onto itself would empty the list before reading it.
  if (&other == this) return;
  while (mSetups.count() > 0) mSetups.removeObject(-1);
  for (int i = 0; i < other.mSetups.count(); ++i) mSetups.append()->copyFrom(*other.mSetups.item(i));
  mPlantType = other.mPlantType;
}

} // namespace TdOrv
