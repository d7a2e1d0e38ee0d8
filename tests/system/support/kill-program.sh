#!/bin/sh
# kill-program.sh SIGNAL MARKER
# Sends the signal to the program that runs in this Wine prefix.
# Creates the marker when done, since a Windows process can't wait for this one.
for process in /proc/[0-9]*; do
    if grep -qsx tessaly.exe "$process/comm" && grep -qszxF "WINEPREFIX=$WINEPREFIX" "$process/environ"; then
        kill -s "$1" "${process#/proc/}"
    fi
done
touch "$2"
