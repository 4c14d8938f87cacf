// Entry points of the block and lease data that the window calls, taken
// weakly while they are being written: a missing one is skipped.
#pragma once

#include "mapgfx_draw.h"

void grpFreeMapData() __attribute__((weak));
void grpSetStatusHook(void (*setStatus)(const char* text)) __attribute__((weak));
void grpSetHistoryBarHooks(void (*fill)(), void (*show)(int visible)) __attribute__((weak));
LeaseBlockList* grpBlockList() __attribute__((weak));
void grpPostBlockLeases(LeaseBlockRecord* block) __attribute__((weak));
void grpPostOneBlockLease(LeaseBlockRecord* block, int n) __attribute__((weak));
