// Precompiled header of the window tests and the benchmarks.
#pragma once
#include "app_pch.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
