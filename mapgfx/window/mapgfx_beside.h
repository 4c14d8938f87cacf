// A block selection run for a program whose own lease-map window is up
// (tambrin_blockmap): its window opens beside that window's frame (screen
// pixels), under a title of its own, and keeps no placement.
#pragma once

constexpr const char* kMapBesideTitle = "TAMBRIN Block Selection";
void grpOpenBeside(int x, int y, int width, int height);
