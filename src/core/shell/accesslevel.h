#pragma once

namespace korvo::core {

// The access level of the logged-in user. The numbers are those of the access table and of
// the login dialog's buttons.
enum class AccessLevel {
    None = 0,
    Production = 1,
    Maintenance = 5,
    Admin = 9,
};

} // namespace korvo::core
