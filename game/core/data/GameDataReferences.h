// Cross-references between the loaded game tables: every id a row names must be a row of the table it names.
#pragma once

#include <string>
#include <vector>

namespace QV::Main {

class GameDataReferences {
public:
    // One line per broken reference: "<table> row <id> column <n> (<field>): <what is missing>"; empty when
    // every reference holds. Reads the registered data-table component.
    static std::vector<std::string> Check();
};

}  // namespace QV::Main
