// The search module's demo-database tests: a demo database built once per
// program in a throw-away installation, and its rows read straight.
#pragma once

#include <string>
#include <vector>

namespace searchtest {

// Builds the installation and the demo database (once); false with a message.
bool EnsureDemo(std::string& error);
// Makes the demo installation the current one (registry, Oracle home, login).
void UseDemo();
// Every row of a query, its columns joined by "|".
std::vector<std::string> DemoRows(const std::string& sql);

} // namespace searchtest
