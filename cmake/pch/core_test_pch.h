// Precompiled header of the core and command-line tests (no widgets).
#pragma once
#include "core_pch.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
