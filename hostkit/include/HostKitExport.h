// Marks what the host's libraries make visible to add-ons and to the host program.
#pragma once
#define HOSTKIT_API __attribute__((visibility("default")))
