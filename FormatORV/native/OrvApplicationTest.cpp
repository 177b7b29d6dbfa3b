/*
 * Decides where a document came from by climbing from the given element to the root of its tree
 * and testing the first "Application" processing instruction found there; without one the answer
 * is false.
 */
#include "OrvApplicationTest.h"

#include <cstring>

#include "OrvRaise.h"

namespace TdOrv {

bool isRendererDocument(TandrelXML::XIXMLElement* element) {
  if (!element) raiseNullPointer("CORV::isVelmorineFile - inNode is NULL");
  TandrelXML::XIXMLElement* root = element;
  while (root->AsNode()->GetParent()) root = root->AsNode()->GetParent();
  for (TandrelXML::XIXMLNode* node = root->GetFirstChild(); node; node = node->GetNext())
    if (TandrelXML::XIXMLPI* pi = node->AsPI())
      if (std::strcmp(pi->GetTarget(), "Application") == 0) {
        const char* data = pi->GetData() ? pi->GetData() : "";
        static const char kBullet[] = "name=\"Vel\xE2\x80\xA2morine\"";
        static const char kPlain[] = "name=\"Velmorine\"";
        // Compares prefixes without the terminating zero, so whatever follows the quoted name is
        // ignored.
        return std::strncmp(data, kBullet, sizeof kBullet - 1) == 0 || std::strncmp(data, kPlain, sizeof kPlain - 1) == 0;
      }
  return false;
}

} // namespace TdOrv
