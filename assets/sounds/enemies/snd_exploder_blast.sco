; The exploder bursts.
; loudness -15
$HALL
i "Thump"    0     0.5  1    190 34 4                ; shock
i "Noise"    0     0.3  -1   2600 380 1 0            ; sac tearing
i "Blast"    0.01  1.1  -1   4200 140 0              ; fire
i "Bubbles"  0.08  0.8  -9   200 1100 34             ; ichor raining
i "Scatter"  0.15  0.6  -18  500 1500 $SHELL 8 0.06  ; carapace
