# Unity builds: a library's sources compiled a batch at a time, so the headers they share (ours, Qt's
# templates, the moc output) are parsed and instantiated once per batch instead of once per file.
# -DORVANA_UNITY=OFF compiles file by file (faster to rebuild after a one-file change).
option(ORVANA_UNITY "Compile the libraries in batches (unity build)" ON)
set(ORVANA_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")

# orvana_unity(TARGET...): the targets compile in batches where ORVANA_UNITY is on.
function(orvana_unity)
    if(ORVANA_UNITY)
        set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORVANA_UNITY_BATCH})
    endif()
endfunction()
