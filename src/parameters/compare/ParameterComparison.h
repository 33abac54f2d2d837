#pragma once
// Comparing the parameter rows of two or more companies column by column.
