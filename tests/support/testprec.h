// The headers nearly every test program's source reads: the program's own
// shared toolkit set, the test framework and the toolkit headers the tests
// use most. Compiled once for all test programs; the project's own headers
// stay out, so that a change to one rebuilds only the tests that read it.
#pragma once
#include "pch/wxprec.h"
#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/listctrl.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
