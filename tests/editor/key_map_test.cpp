// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "editor/key_map.h"

namespace kestrand {
namespace {

using enum EditorCommand;

// The key of a key code as the table gives it: a character, or minus a scan code.
Key KeyOfCode(int16_t code) {
  if (code < 0) return Key::Extended(uint8_t(-code));
  return code == 0 ? Key() : Key::Character(uint8_t(code));
}

TEST(EditorKeyCommand, MapsEveryKeyOfTheEditor) {
  struct Case {
    int16_t key_code;
    KeyCommand command;
  };
  const Case cases[] = {
      {'6', {FineMove, 1, 0}},    {'3', {FineMove, 1, 1}},   {'2', {FineMove, 0, 1}},
      {'1', {FineMove, -1, 1}},   {'4', {FineMove, -1, 0}},  {'7', {FineMove, -1, -1}},
      {'8', {FineMove, 0, -1}},   {'9', {FineMove, 1, -1}},  {'5', {}},
      {'0', {}},                  {-77, {UnitMove, 1, 0}},   {-81, {UnitMove, 1, 1}},
      {-80, {UnitMove, 0, 1}},    {-79, {UnitMove, -1, 1}},  {-75, {UnitMove, -1, 0}},
      {-71, {UnitMove, -1, -1}},  {-72, {UnitMove, 0, -1}},  {-73, {UnitMove, 1, -1}},
      {'L', {SolidLine}},         {-38, {DottedLine}},       {'E', {EraseLine}},
      {'B', {Box}},               {-48, {DottedBox}},        {-18, {EraseBlock}},
      {'T', {InsertText}},        {-120, {Fill, 0, 0, 1}},   {-128, {Fill, 0, 0, 9}},
      {-129, {Fill, 0, 0, 10}},   {8, {Undo}},               {-59, {Help}},
      {-60, {SaveDrawing}},       {-61, {SaveAs}},           {-62, {LoadDrawing}},
      {-63, {RevertDrawing}},
      {'M', {MoveStartPoint}},    {'*', {PreviousStartPoint}}, {'G', {ReturnToGrid}},
      {'C', {ReturnToCentre}},    {'Q', {Leave}},            {27, {Leave}},
      {-68, {Print}},             {'=', {TypedMove}},
      // Keys without a command here: lower case (the loop upper-cases first), other
      // letters and extended keys next to the fills and the file keys.
      {'l', {}},                  {-67, {}},
      {'A', {}},                  {13, {}},                  {-119, {}},
      {-130, {}},                 {0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(EditorKeyCommand(KeyOfCode(c.key_code)), c.command) << c.key_code;
}

}  // namespace
}  // namespace kestrand
