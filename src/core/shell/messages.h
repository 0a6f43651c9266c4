#pragma once

#include <QString>

namespace korvo::core {

// Message tables: each window has its own table of texts keyed by number ("msg <n>"). The German text
// is the source; Qt Linguist supplies English and the user language, and an untranslated
// entry falls back to German. A key that does not exist gives an empty text.
enum class MsgWindow {
    Main,       // context "Main"
    Settings,   // context "Settings"
    Login,      // context "Login"
    OrderForm,  // context "OrderForm"
};

QString message(MsgWindow window, int id);

// Shorthands for the tables core code uses most.
inline QString mainMsg(int id) { return message(MsgWindow::Main, id); }
inline QString settingsMsg(int id) { return message(MsgWindow::Settings, id); }
inline QString loginMsg(int id) { return message(MsgWindow::Login, id); }

} // namespace korvo::core
