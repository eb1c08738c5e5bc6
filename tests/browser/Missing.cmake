# Stands in for a browser test whose interpreter is missing: fails with the hint.
message(FATAL_ERROR "${MISSING}")
