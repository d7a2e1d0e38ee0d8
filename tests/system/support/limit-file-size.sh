#!/bin/sh
# limit-file-size.sh BYTES|unlimited MARKER
# For the program that runs in this Wine prefix, the disk is full wherever a file passes that size.
# Creates the marker when done, since a Windows process can't wait for this one.
for process in /proc/[0-9]*; do
    if grep -qsx tessaly.exe "$process/comm" && grep -qszxF "WINEPREFIX=$WINEPREFIX" "$process/environ"; then
        prlimit --pid "${process#/proc/}" --fsize="$1": && touch "$2"
    fi
done
