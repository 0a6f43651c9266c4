// Translation unit that builds the shared test precompiled header.
