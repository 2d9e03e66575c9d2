; Floor spikes rise.
; loudness -22
$CORRIDOR
i "Thump"    0     0.1   -3  200 80 2.5             ; ram
i "Noise"    0     0.11  -2  2400 7000 0.5 0.35     ; blades sliding
i "Strike"   0.06  0.12  -4  420 $PLATE             ; end stop
i "Scatter"  0.06  0.04  -5  2100 3300 $PIPE 4 0.5  ; points ringing
