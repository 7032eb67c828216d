#pragma once
// What the match's players wear, as named resources: each team's kit material and its
// shirt-number sheet. The match controller knows them by these names.
#include <string>

namespace eng {
class Resources;
}

namespace content {

std::string kitMaterialName(int team);   // "Kit01" ...
std::string numberSheetName(int team);   // "Numbers01" ...

// Registers the sixteen kits and number sheets, each made on first use.
void registerMatchAssets(eng::Resources& resources);

}  // namespace content
