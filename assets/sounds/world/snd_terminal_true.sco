; A terminal accepts the key card.
; loudness -23
$PANEL
i "Noise"   0     0.12  -12  1800 3600 0.6 0.6  ; card
i "Chime"   0.12  0.16  -4   74 2               ; granted
i "Chime"   0.21  0.16  -4   81 2
i "Chime"   0.3   0.55  -3   86 2
i "Strike"  0.3   0.1   -14  420 $PLATE         ; relay
